// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadableSelection.h"

#include <algorithm>
#include <cmath>

namespace {

// Over 4.5:1 with a margin: a style paints a focused list's selection with some shading, and
// the measure must hold for the painted row, not only for the palette's two colours.
constexpr double kReadable = 5.0;

double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    auto part = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(part(from.red(), to.red()), part(from.green(), to.green()),
                  part(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette withReadableSelection(QPalette palette) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor highlight = palette.color(group, QPalette::Highlight);
        if (contrastRatio(text, highlight) >= kReadable)
            continue;
        // Light text wants a darker highlight, dark text a lighter one.
        const QColor away = luminance(text) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
        QColor readable = highlight;
        for (int step = 1; step <= 20 && contrastRatio(text, readable) < kReadable; ++step)
            readable = mixed(highlight, away, step / 20.0);
        palette.setColor(group, QPalette::Highlight, readable);
    }
    return palette;
}
