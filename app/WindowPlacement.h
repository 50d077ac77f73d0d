// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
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

// A title bar's height and a border's width on common desktops, for a window not yet shown.
inline constexpr int kUsualTitleBar = 32;
inline constexpr int kUsualBorder = 2;

// The size of a window's area that, with its frame, fits the screen's free area: the window as
// it is where it fits, else smaller, but never below its minimum.
inline QSize fittedToScreen(QSize client, QSize frame, QSize available, QSize minimum) {
    return client.boundedTo(available - frame).expandedTo(minimum);
}
