// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The entries of a list as the program's logic sees them: a text per entry addressed from 1,
// optional sub-item texts, and the column headers. A position outside the list fails with a
// platform error. What only a view knows (the selection, scrolling, hit tests, the pointer) is
// the view's; the window connects the two.
class ListItems {
  public:
    virtual ~ListItems() = default;

    virtual int count() const = 0;
    virtual const QString& text(int position) const = 0;
    virtual void setText(int position, const QString& text) = 0;
    // Sub-item k of an entry (column k + 1); empty when it has none.
    virtual QString subItemText(int position, int subItem) const = 0;
    virtual void setSubItemText(int position, int subItem, const QString& text) = 0;

    virtual void append(const QString& text) = 0;
    // Appends many entries at once: the view takes them as one insertion.
    virtual void appendBatch(QStringList texts) = 0;
    virtual void remove(int position) = 0;
    // Removes the entries at the given ascending positions in one pass.
    virtual void removeBatch(const std::vector<int>& ascendingPositions) = 0;
    virtual void clear() = 0;

    // Columns count from 1.
    virtual int columnHeaderCount() const = 0;
    virtual void addColumnHeader(const QString& caption) = 0;
    virtual QString columnHeaderCaption(int column) const = 0;
    virtual void setColumnHeaderCaption(int column, const QString& caption) = 0;
};
