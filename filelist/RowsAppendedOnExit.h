#pragma once

#include "platform/ListView.h"

#include <QStringList>

// Hands rows collected for a list to it in one batch when the collecting scope ends, also when
// it ends through a failure: the rows gathered before the failure stay, and the view takes them
// as one insertion whatever their number.
class RowsAppendedOnExit {
  public:
    RowsAppendedOnExit(ListView& list, QStringList& rows) : list_(list), rows_(rows) {}
    ~RowsAppendedOnExit() {
        if (!rows_.isEmpty())
            list_.addItems(std::move(rows_));
    }
    RowsAppendedOnExit(const RowsAppendedOnExit&) = delete;
    RowsAppendedOnExit& operator=(const RowsAppendedOnExit&) = delete;

  private:
    ListView& list_;
    QStringList& rows_;
};
