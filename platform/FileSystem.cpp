#include "platform/FileSystem.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString pathFromNative(QByteArrayView bytes) {
    return QFile::decodeName(bytes.toByteArray());
}

bool nativeNamesAreUtf8() {
    return true; // the conversion above is UTF-8 whatever the locale
}

bool nameRoundTrips(QByteArrayView bytes) {
    return bytes.isValidUtf8();
}

QByteArray openablePath(const QString& path) {
    if (path.isEmpty())
        throw PlatformError(PlatformError::BadFileName,
                            PlatformError::describe(PlatformError::BadFileName));
    return nativePath(path);
}

bool PathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0;
}

bool FileExists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const QString& path) {
    try {
        return (fileAttributes(path) & FileAttribute::Directory) != 0;
    } catch (...) {
        return false;
    }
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

qsizetype pathLengthLimit() {
    return PATH_MAX;
}
