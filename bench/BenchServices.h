// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"
#include "platform/testing/FakeServices.h"

// The doubles' services with some real ones in their place (the program's own yield, real message
// boxes), for benchmarks that time what the user would wait for.
inline Services servicesOver(FakeServices& fakes, MessageBoxes& boxes, EventLoop& loop) {
    return Services{boxes,
                    fakes.dialogs,
                    fakes.modality,
                    fakes.clipboard,
                    fakes.shell,
                    fakes.random,
                    loop,
                    fakes.desktop,
                    *fakes.settings,
                    CodePage::named("UTF-8"),
                    fakes.programFolder(),
                    fakes.services().searchThreads};
}
