// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

namespace {

// The one setting of the file system's conversion; set where the services are made.
CodePage& nameCodePage() {
    // Made from the locale on the first conversion, which also runs setlocale through
    // CodePage::system. useFileNameCodePage replaces it for every later call.
    static CodePage codePage = CodePage::system();
    return codePage;
}

// A NUL would cut the name short once it is handed to the C library as a string.
bool namesNoFile(const QString& path) {
    return path.isEmpty() || path.contains(QChar(u'\0'));
}

} // namespace

void useFileNameCodePage(const CodePage& codePage) {
    nameCodePage() = codePage;
}

QByteArray nativePath(const QString& path) {
    return nameCodePage().encodeName(path);
}

QString pathFromNative(QByteArrayView bytes) {
    return nameCodePage().decodeName(bytes);
}

// Goes back to the bytes Qt uses for the path, so bytes that are no text in the name code page
// come back as raw-byte characters.
QString pathFromQt(const QString& path) {
    return pathFromNative(QFile::encodeName(path));
}

bool nativeNamesAreUtf8() {
    return nameCodePage().isUtf8();
}

QByteArray openablePath(const QString& path) {
    if (namesNoFile(path))
        throw PlatformError(PlatformError::BadFileName,
                            PlatformError::describe(PlatformError::BadFileName));
    return nativePath(path);
}

// stat follows links, so a dangling link counts as no path.
bool PathExists(const QString& path) {
    if (namesNoFile(path))
        return false;
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0;
}

// True only for a regular file, after following links.
bool FileExists(const QString& path) {
    struct stat st {};
    return !namesNoFile(path) && ::stat(nativePath(path).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

// Any failure, a bad name or a missing path alike, reads as no folder.
bool IsDirectory(const QString& path) {
    try {
        return (fileAttributes(path) & FileAttribute::Directory) != 0;
    } catch (...) {
        return false;
    }
}

int fileAttributes(const QString& path) {
    const QByteArray native = openablePath(path);
    struct stat st {};
    // lstat sees a link itself before its target.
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
    // With no slash, lastIndexOf gives -1 and the whole path is the name. For example, "/a/.b" is
    // hidden, and "/a/.." or "/a/.b/" (its name is empty) is not.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = QStringView(path).mid(slash + 1);
    if (name.startsWith(QLatin1Char('.')) && name != u"." && name != u"..")
        value |= FileAttribute::Hidden;
    return value;
}

qsizetype pathLengthLimit() {
    return PATH_MAX;
}
