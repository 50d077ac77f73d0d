// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/DroppedFiles.h"

#include "filelist/AddFolder.h"
#include "platform/FileSystemCaller.h"
#include "platform/ListItems.h"

void AddDroppedPaths(const QStringList& paths, ListItems& list, EventLoop& loop,
                     const CodePage& codePage, const Guard& walkReport, const Guard& perPath,
                     const QString& pattern) {
    // A dropped path on a mount that does not answer leaves the window alive, as the walk does.
    FileSystemCaller fileSystem(loop);
    for (const QString& path : paths) {
        perPath(100, [&] {
            if (fileSystem([&] { return IsDirectory(path); })) {
                FolderWalk walk(loop, codePage, walkReport);
                AddFilesInFolderTree(path, pattern, list, walk, Guard());
            } else {
                list.append(path);
            }
        });
    }
}
