// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ListItems.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

// The entries of a list view: a text per row, optional sub-item texts, and the column headers.
// Appends are collected and handed to the view as one insertion per batch, so a million rows
// arrive as one beginInsertRows/endInsertRows rather than a million.
class ListModel : public QAbstractTableModel, public ListItems {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int count() const override { return static_cast<int>(texts_.size()); }
    const QString& text(int position) const override { return texts_[checkedRow(position)]; }
    void setText(int position, const QString& text) override;
    QString subItemText(int position, int subItem) const override;
    void setSubItemText(int position, int subItem, const QString& text) override;
    void append(const QString& text) override;
    void appendBatch(QStringList texts) override;
    void remove(int position) override;
    void removeBatch(const std::vector<int>& ascendingPositions) override;
    void clear() override;

    int columnHeaderCount() const override { return static_cast<int>(headers_.size()); }
    void addColumnHeader(const QString& caption) override;
    QString columnHeaderCaption(int column) const override { return headers_.value(column - 1); }
    void setColumnHeaderCaption(int column, const QString& caption) override;

    // Shows the rows appended since the last batch to the view. A view that lays its rows out
    // as they are inserted (ListView does) is timed with the batch.
    void flush();
    // The view's row of an entry: a position outside the list fails with a platform error.
    int checkedRow(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    void scheduleFlush();
    QString cellText(qsizetype row, int subItem) const;
    void removeRowsAt(const std::vector<qsizetype>& ascendingRows);

    std::vector<QString> texts_;
    // Sub-item texts, only for rows that have any: row -> texts of sub-items 1, 2, ...
    std::vector<QStringList> subItems_;
    QStringList headers_;
    // How long after a batch the next one may reach the view: FlushInterval, or a multiple of
    // what the last batch cost where that is more.
    qint64 flushSpacing() const;

    static constexpr int FlushInterval = 100;
    // A view lays out all its rows for a batch, so a batch costs more the longer the list is;
    // batches spaced by this multiple of the last one's cost keep the view's share of a run
    // small (under a tenth) whatever the list's length, where a fixed rate lets it grow with
    // the list.
    static constexpr int FlushCostMultiple = 10;
    qsizetype shown_ = 0;
    bool flushPending_ = false;
    QElapsedTimer lastFlush_;
    qint64 lastFlushCostNs_ = 0;
};
