// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMimeData;

// What a drag offers the list: the dropped-files format (clipboard format 15) when it carries
// local files, with their paths in the order the drag source gave them.
class DropData {
  public:
    static constexpr int FilesFormat = 15;

    explicit DropData(const QMimeData* mime);
    explicit DropData(QStringList files) : files_(std::move(files)), offersFiles_(true) {}

    bool GetFormat(int format) const { return format == FilesFormat && offersFiles_; }
    int fileCount() const { return static_cast<int>(files_.size()); }
    // Counted from 1.
    QString file(int position) const { return files_.value(position - 1); }

  private:
    QStringList files_;
    bool offersFiles_ = false;
};
