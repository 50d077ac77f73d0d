// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Maps the window's design, laid out in twips for its default size, onto a window of any size
// from minimumSize() up. At the default size every control stands exactly where the design puts
// it. A taller window gives the extra height to the two lists, half each; a wider one stretches
// everything between the side margins, so that the lists and the phrase box grow and the button
// columns keep their order. A lower window first shortens the lists down to a few rows, then
// closes up everything else a little, so that every control stays reachable on a 1024x600
// screen with a panel and a title bar.
class WindowLayout {
  public:
    static QSize defaultSize();
    static QSize minimumSize();

    explicit WindowLayout(QSize client);

    // A design rectangle in twips of the window's area, in pixels of the window's area.
    QRect place(const QRect& twips) const;
    // A control inside a frame (both in twips of the window's area), in pixels of the frame's
    // area: it keeps its distance from the frame's top, below the frame's title, and its height
    // as far as the frame, closed up, leaves room.
    QRect placeInside(const QRect& twips, const QRect& frameTwips) const;

  private:
    double x(int twips) const;
    double y(int twips) const;

    double widthScale_ = 1.0;
    double listHeight_ = 0.0;
    double otherScale_ = 1.0;
};
