// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// Odds and ends of the desktop session: the pointer's screen position and ending the process.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;
    // The pointer's position in screen pixels.
    virtual QPoint cursorPos() = 0;
    // Ends the process at once: no handler runs any further. While a file is being written
    // (TerminationHold), the process ends as soon as it is whole, and this returns meanwhile.
    virtual void exitProcess() = 0;
};
