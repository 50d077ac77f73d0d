// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ListItems.h"

#include <QStringList>

// Hands rows collected for a list to it in one batch when the collecting scope ends, also when
// it ends through a failure: the rows gathered before the failure stay, and the view takes them
// as one insertion whatever their number.
class RowsAppendedOnExit {
  public:
    RowsAppendedOnExit(ListItems& list, QStringList& rows) : list_(list), rows_(rows) {}
    ~RowsAppendedOnExit() {
        if (!rows_.isEmpty())
            list_.appendBatch(std::move(rows_));
    }
    RowsAppendedOnExit(const RowsAppendedOnExit&) = delete;
    RowsAppendedOnExit& operator=(const RowsAppendedOnExit&) = delete;

  private:
    ListItems& list_;
    QStringList& rows_;
};
