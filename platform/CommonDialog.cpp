// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommonDialog.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFileInfo>

// Splits on every "|" and takes the parts two at a time as description and pattern; an odd part
// left at the end is dropped. For example, "Text|*.txt|" splits into "Text", "*.txt" and an empty
// part, which gives one filter.
std::vector<DialogFilter> CommonDialog::parseFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<DialogFilter> out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.push_back({parts[i], parts[i + 1]});
    return out;
}

QString CommonDialog::resultOf(const QStringList& paths) {
    if (paths.isEmpty())
        return {};
    if (paths.size() == 1)
        return paths.front();
    // The first path's folder leads the result and serves as the base for every name after it. For
    // example, "/a/x" and "/a/b/y" give "/a", NUL, "x", NUL, "b/y".
    const QString folder = QFileInfo(paths.front()).absolutePath();
    QString result = folder;
    const QDir dir(folder);
    for (const QString& p : paths) {
        result += QChar(u'\0');
        // A choice from one folder gives bare names; anything else stays relative to it.
        result += QFileInfo(p).absolutePath() == folder ? QFileInfo(p).fileName()
                                                        : dir.relativeFilePath(p);
    }
    return result;
}

void CommonDialog::setResult(const QString& result) {
    // Counts the UTF-16 units of the whole result, NULs included. fileName is emptied before the
    // throw, so no earlier choice is left behind.
    if (result.size() > BufferSize) {
        fileName.clear();
        throw PlatformError(PlatformError::NameBufferTooSmall,
                            PlatformError::describe(PlatformError::NameBufferTooSmall));
    }
    fileName = result;
}

// Several files can be chosen only when AllowMultiSelect is among the flags.
void CommonDialog::ShowOpen() {
    setResult(resultOf(
        dialogs_.openFiles(dialogTitle, parseFilter(filter), (flags & AllowMultiSelect) != 0)));
}

void CommonDialog::ShowSave() {
    setResult(dialogs_.saveFile(dialogTitle, parseFilter(filter)));
}
