// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <array>
#include <cstdint>

// The code pages the targets run under, made once: UTF-8, a Western single-byte page, and the
// Turkish one, whose dotted and dotless i make case folding differ from ASCII's.
inline const CodePage& fuzzCodePage(uint8_t choice) {
    static const std::array<CodePage, 3> pages{
        CodePage::named("UTF-8"), CodePage::named("windows-1252"), CodePage::named("windows-1254")};
    return pages[choice % pages.size()];
}
