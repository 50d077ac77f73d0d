#pragma once

#include "platform/ListView.h"

#include <QStringList>

// The texts of a list's items, first to last.
inline QStringList itemTexts(const ListView& list) {
    QStringList out;
    for (int i = 1; i <= list.itemCount(); ++i)
        out << list.itemText(i);
    return out;
}
