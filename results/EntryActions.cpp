// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EntryActions.h"

#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "platform/FileUrl.h"
#include "platform/Shell.h"
#include "results/ClipboardCopy.h"

#include <QCoreApplication>
#include <QList>
#include <QMimeData>

bool OpenEntry(Shell& shell, const QString& path) {
    // Checked first, so a name that has vanished gives false and the shell is never called.
    if (!PathExists(path))
        return false;
    shell.open(fileUrlOfPath(path));
    return true;
}

bool ShowEntryInFolder(Shell& shell, const QString& path) {
    if (!PathExists(path))
        return false;
    shell.showItem(fileUrlOfPath(path), folderUrlOfPath(path));
    return true;
}

bool CopyEntryPaths(Clipboard& clipboard, const QStringList& paths) {
    // The clipboard takes text: a byte of a name that is no text shows as the replacement mark.
    return SetClipboardText(clipboard, withReplacementMarks(paths.join(QLatin1Char('\n'))));
}

QMimeData* EntriesDragData(const QStringList& paths) {
    // Allocated here and returned as a raw pointer, so ownership passes to the receiver, such as
    // the drag.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << fileUrlOfPath(path);
    // The URLs carry each path as it stands; only the text form gets replacement marks.
    data->setUrls(urls);
    data->setText(withReplacementMarks(paths.join(QLatin1Char('\n'))));
    return data;
}

QString MissingEntryMessage(const QString& path) {
    // Control characters in the name are shown as pictures, so they cannot break the message's
    // lines.
    return QCoreApplication::translate("EntryActions", "%1 no longer exists.")
        .arg(withControlPictures(path));
}
