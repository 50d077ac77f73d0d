// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowLayout.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kClientWidth = 8040.0 / TwipsPerPixel;
constexpr double kClientHeight = 10665.0 / TwipsPerPixel;
// The side margins and the area between them.
constexpr double kMargin = 120.0 / TwipsPerPixel;
// The two lists' design bands, top and bottom in twips.
constexpr int kList1Top = 120;
constexpr int kList1Bottom = 1935;
constexpr int kList2Top = 6705;
constexpr int kList2Bottom = 8520;
// Both list bands are 1815 twips high, so one height in pixels serves both lists.
constexpr double kListHeight = (kList1Bottom - kList1Top) / double(TwipsPerPixel);
constexpr double kOtherHeight = kClientHeight - 2 * kListHeight;
// A list keeps its header and two rows; buttons, boxes and gaps keep this share of their height.
constexpr double kSmallestList = 56.0;
constexpr double kSmallestOtherScale = 0.85;

} // namespace

QSize WindowLayout::defaultSize() {
    return {qRound(kClientWidth), qRound(kClientHeight)};
}

QSize WindowLayout::minimumSize() {
    // Two lists at their smallest plus the other bands at 85%, rounded up.
    return {qRound(kClientWidth),
            static_cast<int>(std::ceil(2 * kSmallestList + kOtherHeight * kSmallestOtherScale))};
}

WindowLayout::WindowLayout(QSize client) {
    const QSize smallest = minimumSize();
    const double width = std::max(client.width(), smallest.width());
    const double height = std::max(client.height(), smallest.height());
    // Scales only the width between the margins; at the default width it is exactly 1.
    widthScale_ = (width - 2 * kMargin) / (kClientWidth - 2 * kMargin);
    const double extra = height - kClientHeight;
    // extra is negative for a lower window: the lists lose half of it each until they reach
    // kSmallestList.
    listHeight_ = std::max(kSmallestList, kListHeight + extra / 2);
    // Once the lists stop shrinking, the other bands share the height that is left; the cap at 1
    // keeps them from ever growing.
    otherScale_ = std::min(1.0, (height - 2 * listHeight_) / kOtherHeight);
}

double WindowLayout::x(int twips) const {
    const double design = double(twips) / TwipsPerPixel;
    if (design <= kMargin)
        return design;
    // With widthScale_ 1.5, a point 100 pixels past the margin lands 150 pixels past it.
    return kMargin + (design - kMargin) * widthScale_;
}

double WindowLayout::y(int twips) const {
    // The design's bands from the top: other, list, other, list, other.
    const int bands[] = {0, kList1Top, kList1Bottom, kList2Top, kList2Bottom};
    double at = 0.0;
    for (int i = 0; i < 5; ++i) {
        const bool list = i == 1 || i == 3;
        // The last band runs up to the point asked for.
        const int bandEnd = i + 1 < 5 ? bands[i + 1] : twips;
        const int upTo = std::min(twips, bandEnd);
        if (upTo <= bands[i])
            break;
        const double part = double(upTo - bands[i]) / TwipsPerPixel;
        // List parts stretch to listHeight_; other parts scale by otherScale_.
        at += list ? part / kListHeight * listHeight_ : part * otherScale_;
    }
    return at;
}

QRect WindowLayout::place(const QRect& twips) const {
    const int left = qRound(x(twips.left()));
    const int top = qRound(y(twips.top()));
    // Each edge is mapped and rounded on its own, so rectangles that touch in the design still
    // touch.
    const int right = qRound(x(twips.left() + twips.width()));
    const int bottom = qRound(y(twips.top() + twips.height()));
    return {left, top, right - left, bottom - top};
}

QRect WindowLayout::placeInside(const QRect& twips, const QRect& frameTwips) const {
    const QRect frame = place(frameTwips);
    QRect r = place(twips).translated(-frame.topLeft());
    // Top and height keep the design's pixels unscaled; only the gap below closes up with
    // otherScale_, and the height shrinks to fit, to no less than 1.
    const int top = qRound(double(twips.top() - frameTwips.top()) / TwipsPerPixel);
    const int height = qRound(double(twips.height()) / TwipsPerPixel);
    const int bottomMargin =
        qRound(double(frameTwips.top() + frameTwips.height() - twips.top() - twips.height()) /
               TwipsPerPixel * otherScale_);
    r.setTop(top);
    r.setHeight(std::max(1, std::min(height, frame.height() - bottomMargin - top)));
    return r;
}
