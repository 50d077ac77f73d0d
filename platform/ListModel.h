#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

// The rows of a list view: a text per row, optional sub-item texts, and the column headers.
// Appends are collected and handed to the view as one insertion per batch, so a million rows
// arrive as one beginInsertRows/endInsertRows rather than a million.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows, addressed from 0 here; the list view counts from 1.
    qsizetype size() const { return static_cast<qsizetype>(texts_.size()); }
    const QString& text(qsizetype row) const { return texts_[row]; }
    void setText(qsizetype row, const QString& text);
    QString subItemText(qsizetype row, int subItem) const;
    void setSubItemText(qsizetype row, int subItem, const QString& text);
    void append(const QString& text);
    void append(QStringList texts);
    void removeAt(qsizetype row);
    // Removes the rows at the given ascending positions in one pass.
    void removeRows(const std::vector<qsizetype>& ascendingRows);
    void clear();

    void addHeader(const QString& caption);
    qsizetype headerCount() const { return headers_.size(); }
    QString headerCaption(int column) const { return headers_.value(column); }
    void setHeaderCaption(int column, const QString& caption);

    // Shows the rows appended since the last batch to the view.
    void flush();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    void scheduleFlush();

    std::vector<QString> texts_;
    // Sub-item texts, only for rows that have any: row -> texts of sub-items 1, 2, ...
    std::vector<QStringList> subItems_;
    QStringList headers_;
    static constexpr int FlushInterval = 100;
    qsizetype shown_ = 0;
    bool flushPending_ = false;
    QElapsedTimer lastFlush_;
};
