#include "platform/FileSystem.h"

#include <QFile>
#include <sys/stat.h>

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool PathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0;
}
