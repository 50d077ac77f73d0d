// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's layout and the lists' mouse coordinates are in twips: 15 to a pixel.
inline constexpr int TwipsPerPixel = 15;
