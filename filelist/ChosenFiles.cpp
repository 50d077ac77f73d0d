// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/ChosenFiles.h"

#include "platform/CommonDialog.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>

QString TooManyFilesMessage() {
    //: "Add All" names the button "Add All Files In Folder"; use the start of its translation.
    return QCoreApplication::translate("FileList", "You've selected too many files to add.\r\r"
                                                   "Please try adding via the \"Add All\" button.");
}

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
    dialog.dialogTitle = QCoreApplication::translate(
        "FileList", "Add File(s) - Use Ctrl & Shift to select multiple files");
    //: The dialog's file type: its name, "|", its pattern. Translate the name only.
    dialog.filter = QCoreApplication::translate("FileList", "Text Files (*.txt)|*.txt");
}
