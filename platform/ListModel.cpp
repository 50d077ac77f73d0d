// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ListModel.h"

#include "platform/DisplayText.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>

// The last batch's cost goes from nanoseconds to milliseconds after the multiple: a batch that
// cost 30 ms spaces the next by 300 ms, and one of 5 ms gives 50, which FlushInterval raises to
// 100.
qint64 ListModel::flushSpacing() const {
    const qint64 costMs = lastFlushCostNs_ * FlushCostMultiple / 1000000;
    return std::max<qint64>(FlushInterval, costMs);
}

void ListModel::scheduleFlush() {
    // At most one batch is pending; appends made while it waits join it and set no timer of their
    // own.
    if (flushPending_)
        return;
    flushPending_ = true;
    // Rows appended in quick succession (a search run adds one between every two yields) reach
    // the view together, spaced by flushSpacing().
    const qint64 spacing = flushSpacing();
    // With no batch yet, or the spacing already past, the batch runs at the event loop's next
    // turn; otherwise a timer waits out the rest, 60 ms when the spacing is 100 and 40 have
    // passed.
    if (!lastFlush_.isValid() || lastFlush_.elapsed() >= spacing)
        QMetaObject::invokeMethod(this, &ListModel::flush, Qt::QueuedConnection);
    else
        QTimer::singleShot(static_cast<int>(spacing - lastFlush_.elapsed()), this,
                           &ListModel::flush);
}

void ListModel::flush() {
    // Cleared first because flush is also called directly, by removal and by the view; a timer
    // still pending then finds every row shown and returns.
    flushPending_ = false;
    if (shown_ >= count())
        return;
    QElapsedTimer cost;
    cost.start();
    // shown_ changes between beginInsertRows and endInsertRows, so the view reads the new row
    // count when the insertion ends.
    beginInsertRows({}, static_cast<int>(shown_), static_cast<int>(count() - 1));
    shown_ = count();
    endInsertRows();
    lastFlushCostNs_ = cost.nsecsElapsed();
    lastFlush_.start();
}

int ListModel::checkedRow(int position) const {
    // Positions count from 1 and are checked against every entry, shown or not: with 5 entries, 1
    // gives row 0, and 0 or 6 fails.
    if (position < 1 || position > count())
        throw PlatformError(PlatformError::InvalidProcedureCall,
                            QCoreApplication::translate("PlatformError", "Index out of bounds"));
    return position - 1;
}

void ListModel::setText(int position, const QString& text) {
    const int row = checkedRow(position);
    texts_[row] = text;
    // A row the view has not been given needs no signal; the next batch brings its new text.
    if (row < shown_)
        Q_EMIT dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), 0));
}

QString ListModel::subItemText(int position, int subItem) const {
    return cellText(checkedRow(position), subItem);
}

QString ListModel::cellText(qsizetype row, int subItem) const {
    // subItems_ may be shorter than texts_, and value gives an empty text for a missing sub-item,
    // sub-item 0 included.
    if (row < static_cast<qsizetype>(subItems_.size()))
        return subItems_[row].value(subItem - 1);
    return {};
}

void ListModel::setSubItemText(int position, int subItem, const QString& text) {
    const qsizetype row = checkedRow(position);
    // Rows and cells in between are filled with empty entries: sub-item 3 set on a row with none
    // gives the cells "", "" and the text, which the view shows in column 3.
    if (static_cast<qsizetype>(subItems_.size()) <= row)
        subItems_.resize(row + 1);
    QStringList& cells = subItems_[row];
    while (cells.size() < subItem)
        cells << QString();
    cells[subItem - 1] = text;
    if (row < shown_)
        Q_EMIT dataChanged(index(static_cast<int>(row), subItem),
                           index(static_cast<int>(row), subItem));
}

void ListModel::append(const QString& text) {
    texts_.push_back(text);
    scheduleFlush();
}

void ListModel::appendBatch(QStringList texts) {
    // Grow geometrically: many small batches must not copy the whole list each time.
    const size_t needed = texts_.size() + static_cast<size_t>(texts.size());
    // With 990 entries in a capacity of 1000, a batch of 20 needs 1010 and reserves 2000.
    if (needed > texts_.capacity())
        texts_.reserve(std::max(needed, texts_.capacity() * 2));
    for (QString& t : texts)
        texts_.push_back(std::move(t));
    scheduleFlush();
}

void ListModel::remove(int position) {
    removeRowsAt({checkedRow(position)});
}

void ListModel::removeBatch(const std::vector<int>& ascendingPositions) {
    // Every position is checked before anything is removed.
    std::vector<qsizetype> rows;
    rows.reserve(ascendingPositions.size());
    for (int p : ascendingPositions)
        rows.push_back(checkedRow(p));
    removeRowsAt(rows);
}

void ListModel::removeRowsAt(const std::vector<qsizetype>& rows) {
    if (rows.empty())
        return;
    // Showing every row first makes shown_ equal count(), so each removed row is one the view
    // knows, and shown_ can follow the removal.
    flush();
    if (rows.size() == 1) {
        const int r = static_cast<int>(rows.front());
        beginRemoveRows({}, r, r);
        texts_.erase(texts_.begin() + r);
        if (r < static_cast<int>(subItems_.size()))
            subItems_.erase(subItems_.begin() + r);
        --shown_;
        endRemoveRows();
        return;
    }
    // Many rows: compact in one pass and let the view start afresh.
    beginResetModel();
    // The walk matches the ascending rows in order as it passes them: removing rows 1 and 3 of 5
    // keeps rows 0, 2 and 4 and leaves out at 3.
    qsizetype out = 0;
    size_t next = 0;
    const bool hasSub = !subItems_.empty();
    // Padding subItems_ to every row lets both vectors move by the same index; a list with no
    // sub-items keeps it empty.
    subItems_.resize(hasSub ? texts_.size() : 0);
    for (qsizetype in = 0; in < count(); ++in) {
        if (next < rows.size() && rows[next] == in) {
            ++next;
            continue;
        }
        if (out != in) {
            texts_[out] = std::move(texts_[in]);
            if (hasSub)
                subItems_[out] = std::move(subItems_[in]);
        }
        ++out;
    }
    texts_.resize(out);
    if (hasSub)
        subItems_.resize(out);
    shown_ = out;
    endResetModel();
}

void ListModel::clear() {
    beginResetModel();
    texts_.clear();
    texts_.shrink_to_fit();
    subItems_.clear();
    shown_ = 0;
    endResetModel();
}

void ListModel::addColumnHeader(const QString& caption) {
    const int column = static_cast<int>(headers_.size());
    // columnCount is at least 1, so the text column exists before any header, and the first
    // caption needs no inserted column.
    if (column == 0) {
        // The first header names the column that already shows the texts.
        headers_ << caption;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
        return;
    }
    beginInsertColumns({}, column, column);
    headers_ << caption;
    endInsertColumns();
}

void ListModel::setColumnHeaderCaption(int position, const QString& caption) {
    const int column = position - 1;
    if (column < 0 || column >= headers_.size())
        return;
    headers_[column] = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_);
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(headers_.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_)
        return {};
    // The view lays out every text it is given, for size hints as well as for painting: an
    // absurdly long entry is shown by its beginning, while the list keeps the whole text.
    if (index.column() == 0)
        return displayPrefix(texts_[index.row()]);
    return displayPrefix(cellText(index.row(), index.column()));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return headers_.value(section);
}
