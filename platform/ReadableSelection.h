// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The contrast ratio of two colours as WCAG measures it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The palette with a selected row's colours readable: where the highlighted text stands on the
// highlight with a contrast under 4.5:1 (a light palette's mid blue under white text), the
// highlight is moved towards black or white, away from the text, just far enough; the user's
// hue stays, and a palette that is readable already (high contrast) is left as it is.
QPalette withReadableSelection(QPalette palette);
