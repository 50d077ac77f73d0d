#include "filelist/DroppedFiles.h"

#include "filelist/AddFolder.h"
#include "platform/ListView.h"

void AddDroppedPaths(const QStringList& paths, ListView& list, EventLoop& loop,
                     const CodePage& codePage, const StatementGuard& walkReport,
                     const StatementGuard& perPath) {
    for (const QString& path : paths) {
        perPath(100, [&] {
            if (IsDirectory(path)) {
                FolderWalk walk(loop, codePage, walkReport);
                AddFilesInFolderTree(path, QStringLiteral("*.*"), list, walk, passFailuresUp());
            } else {
                list.addItem(path);
            }
        });
    }
}
