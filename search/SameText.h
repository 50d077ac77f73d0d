// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the two texts are equal; at once when they share their characters, as the copies of
// one phrase do (a phrase of a megabyte is compared for every file).
inline bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
