// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDialogs.h"

#include <QString>

// The program's one file dialog, with the properties each use sets before opening it. Its result
// is read from fileName: empty after Cancel, one full path for one file, or for several files
// the folder and the names separated by NUL characters, in the dialog's order.
class CommonDialog {
  public:
    static constexpr int BufferSize = 30000;
    // Flag bits. Only AllowMultiSelect changes what the dialog does here; the others name how
    // the program's dialogs are set up and are kept as set.
    static constexpr long ReadOnlyBox = 0x1;
    static constexpr long AllowMultiSelect = 0x200;
    static constexpr long ExplorerStyle = 0x80000;
    static constexpr long LongNames = 0x200000;
    // Every file dialog of the program: the read-only box, several files, Explorer style, long
    // names; no overwrite prompt of the dialog's own (saving asks its own question).
    static constexpr long ProgramFlags = ReadOnlyBox | AllowMultiSelect | ExplorerStyle | LongNames;

    explicit CommonDialog(FileDialogs& dialogs) : dialogs_(dialogs) {}

    QString fileName;
    long flags = 0;
    QString dialogTitle;
    // Pairs of a description and a pattern, all separated by "|"; a final "|" is allowed.
    QString filter;

    // Both fail with error 20476 when the chosen names do not fit the name buffer.
    void ShowOpen();
    void ShowSave();

    static std::vector<DialogFilter> parseFilter(const QString& filter);
    // The result form of a choice of full paths.
    static QString resultOf(const QStringList& paths);

  private:
    void setResult(const QString& result);
    FileDialogs& dialogs_;
};
