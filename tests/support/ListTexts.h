// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ListItems.h"

#include <QStringList>

// The texts of a list's entries, first to last.
inline QStringList itemTexts(const ListItems& list) {
    QStringList out;
    for (int i = 1; i <= list.count(); ++i)
        out << list.text(i);
    return out;
}
