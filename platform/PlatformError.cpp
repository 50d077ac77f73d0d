// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformError.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

PlatformError::PlatformError(int number, QString description, int systemError)
    : number_(number), description_(std::move(description)), systemError_(systemError),
      utf8_(description_.toUtf8()) {}

QString PlatformError::describe(int number) {
    switch (number) {
    case FileNotFound:
        return QStringLiteral("File not found");
    case BadFileName:
        return QStringLiteral("Bad file name or number");
    case DeviceIoError:
        return QStringLiteral("Device I/O error");
    case DiskFull:
        return QStringLiteral("Disk full");
    case PermissionDenied:
        return QStringLiteral("Permission denied");
    case PathFileAccessError:
        return QStringLiteral("Path/File access error");
    case PathNotFound:
        return QStringLiteral("Path not found");
    case InvalidPicture:
        return QStringLiteral("Invalid picture");
    case NameBufferTooSmall:
        return QStringLiteral("The file name buffer is too small to hold the chosen names");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

PlatformError PlatformError::fromErrno(int err) {
    PlatformError error = mapErrno(err);
    error.systemError_ = err;
    return error;
}

PlatformError PlatformError::mapErrno(int err) {
    switch (err) {
    case ENOENT:
        return {FileNotFound, describe(FileNotFound)};
    case ENOTDIR:
        return {PathNotFound, describe(PathNotFound)};
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return {PermissionDenied, describe(PermissionDenied)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {DiskFull, describe(DiskFull)};
    case EIO:
        return {DeviceIoError, describe(DeviceIoError)};
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
        return {BadFileName, describe(BadFileName)};
    default:
        return {PathFileAccessError, describe(PathFileAccessError) + QStringLiteral(" (") +
                                         QString::fromLocal8Bit(std::strerror(err)) +
                                         QLatin1Char(')')};
    }
}

PlatformError PlatformError::notAFile(unsigned int mode) {
    QString kind;
    if (S_ISDIR(mode))
        kind = QStringLiteral("a folder");
    else if (S_ISFIFO(mode))
        kind = QStringLiteral("a pipe");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QStringLiteral("a device");
    else if (S_ISSOCK(mode))
        kind = QStringLiteral("a socket");
    else
        kind = QStringLiteral("not a regular file");
    return {PathFileAccessError, describe(PathFileAccessError) + QStringLiteral(" (") + kind +
                                     QStringLiteral(", not a file)")};
}
