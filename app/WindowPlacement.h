// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <algorithm>

// Where a window whose frame is `frame` stands on a screen whose free area (without panels) is
// `available`: centred; but a window taller or wider than that area keeps its title bar and its
// left edge on the screen, where the user can reach them.
inline QRect placedOnScreen(QRect frame, const QRect& available) {
    frame.moveCenter(available.center());
    frame.moveTop(std::max(frame.top(), available.top()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    return frame;
}
