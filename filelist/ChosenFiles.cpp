// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/ChosenFiles.h"

#include "platform/CommonDialog.h"
#include "platform/PlatformError.h"

const QString TooManyFilesMessage =
    QStringLiteral("You've selected too many files to add.\r\rPlease try adding via the \"Add "
                   "All\" button.");

QStringList ChosenFiles(const QString& dialogResult, QChar separator) {
    if (dialogResult.isEmpty())
        return {};
    const QStringList parts = dialogResult.split(QChar(u'\0'));
    if (parts.size() == 1)
        return parts;
    QStringList paths;
    paths.reserve(parts.size() - 1);
    for (qsizetype i = 1; i < parts.size(); ++i)
        paths << NormalizePath(parts.front() + separator + parts[i], separator);
    return paths;
}

bool ShowOpenWithinBuffer(CommonDialog& dialog) {
    try {
        dialog.ShowOpen();
    } catch (const PlatformError& e) {
        if (e.number() != PlatformError::NameBufferTooSmall)
            throw;
        return false;
    }
    return true;
}

void SetUpAddFilesDialog(CommonDialog& dialog) {
    dialog.fileName.clear();
    dialog.flags = CommonDialog::ProgramFlags;
    dialog.dialogTitle = QStringLiteral("Add File(s) - Use Ctrl & Shift to select multiple files");
    dialog.filter = QStringLiteral("Text Files (*.txt)|*.txt");
}
