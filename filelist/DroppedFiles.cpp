// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/DroppedFiles.h"

#include "filelist/AddFolder.h"
#include "platform/ListItems.h"

void AddDroppedPaths(const QStringList& paths, ListItems& list, EventLoop& loop,
                     const CodePage& codePage, const Guard& walkReport, const Guard& perPath,
                     const QString& pattern) {
    for (const QString& path : paths) {
        perPath(100, [&] {
            if (IsDirectory(path)) {
                FolderWalk walk(loop, codePage, walkReport);
                AddFilesInFolderTree(path, pattern, list, walk, Guard());
            } else {
                list.append(path);
            }
        });
    }
}
