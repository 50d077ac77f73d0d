#include "platform/FileSystem.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <fnmatch.h>
#include <sys/stat.h>

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool PathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0;
}

int fileAttributes(const QString& path) {
    const QByteArray native = nativePath(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        throw PlatformError::fromErrno(errno);
    int value = 0;
    if (S_ISLNK(st.st_mode)) {
        value |= FileAttribute::ReparsePoint;
        if (::stat(native.constData(), &st) != 0)
            st.st_mode = 0; // a dangling link: only the link itself
    }
    if (S_ISDIR(st.st_mode))
        value |= FileAttribute::Directory;
    else if (S_ISREG(st.st_mode))
        value |= FileAttribute::Archive;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = QStringView(path).mid(slash + 1);
    if (name.startsWith(QLatin1Char('.')) && name != u"." && name != u"..")
        value |= FileAttribute::Hidden;
    return value;
}

bool matchesWildcard(const QString& name, const QString& pattern) {
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*"))
        return true;
    return ::fnmatch(nativePath(pattern).constData(), nativePath(name).constData(), 0) == 0;
}
