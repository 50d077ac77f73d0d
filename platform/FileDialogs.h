// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// One "description|pattern" pair of a dialog filter.
struct DialogFilter {
    QString description;
    QString pattern;
};

// The system's file and folder choosers, as the logic needs them. Each returns empty on Cancel.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Full paths of the chosen files, in the dialog's order.
    virtual QStringList openFiles(const QString& title, const std::vector<DialogFilter>& filters,
                                  bool multiSelect) = 0;
    // The chosen full path. The dialog asks no overwrite question of its own.
    virtual QString saveFile(const QString& title, const std::vector<DialogFilter>& filters) = 0;
    // The chosen folder, opening on the initial folder.
    virtual QString browseForFolder(const QString& prompt, const QString& initialFolder) = 0;
};
