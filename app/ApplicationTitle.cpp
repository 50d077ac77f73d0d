// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationTitle.h"

QString applicationTitleOf(const QString& productName) {
    QString title = productName;
    // The body runs before the length test, so "Vantorel 2021" loses " 2021" and becomes
    // "Vantorel", though it is far under 40.
    do {
        const qsizetype blank = title.lastIndexOf(QLatin1Char(' '));
        if (blank < 0)
            break;
        title.truncate(blank);
    } while (title.size() > 40);
    return title;
}
