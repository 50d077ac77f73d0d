// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shapes a window or a list can give the pointer, under the numbers the program stores and
// compares.
enum class PointerShape {
    Default = 0,
    Arrow = 1,
    Hourglass = 11,
    // A picture of the program's own.
    Custom = 99,
};
