// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

PlatformError::PlatformError(int number, QString description, int systemError)
    : number_(number), description_(std::move(description)), systemError_(systemError),
      utf8_(description_.toUtf8()) {}

QString PlatformError::describe(int number) {
    switch (number) {
    case FileNotFound:
        return QCoreApplication::translate("PlatformError", "File not found");
    case BadFileName:
        return QCoreApplication::translate("PlatformError", "Bad file name or number");
    case DeviceIoError:
        return QCoreApplication::translate("PlatformError", "Device I/O error");
    case DiskFull:
        return QCoreApplication::translate("PlatformError", "Disk full");
    case PermissionDenied:
        return QCoreApplication::translate("PlatformError", "Permission denied");
    case PathFileAccessError:
        return QCoreApplication::translate("PlatformError", "Path/File access error");
    case PathNotFound:
        return QCoreApplication::translate("PlatformError", "Path not found");
    case InvalidPicture:
        return QCoreApplication::translate("PlatformError", "Invalid picture");
    case NameBufferTooSmall:
        return QCoreApplication::translate(
            "PlatformError", "The file name buffer is too small to hold the chosen names");
    default:
        return QCoreApplication::translate("PlatformError",
                                           "Application-defined or object-defined error");
    }
}

namespace {

// The error number the program gives an errno value.
int numberOf(int err) {
    switch (err) {
    case ENOENT:
        return PlatformError::FileNotFound;
    case ENOTDIR:
        return PlatformError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return PlatformError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return PlatformError::DiskFull;
    case EIO:
        return PlatformError::DeviceIoError;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
        return PlatformError::BadFileName;
    default:
        return PlatformError::PathFileAccessError;
    }
}

// The system's own description of an errno value, in the language of the user's locale.
QString systemDescription(int err) {
    char buffer[256];
    // The GNU strerror_r: it may return a static text instead of filling the buffer, and unlike
    // strerror it may be called from the search's helper threads.
    return QString::fromLocal8Bit(strerror_r(err, buffer, sizeof buffer));
}

} // namespace

bool PlatformError::systemSpeaksEnglish() {
    // Asked once, on whichever thread fails first: the locale the process started under stays,
    // and the search's helper threads then read the answer without asking Qt again.
    static const bool english = [] {
        const QString first = QLocale::system().uiLanguages().value(0);
        return first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX") ||
               first == QLatin1String("en") || first.startsWith(QLatin1String("en-")) ||
               first.startsWith(QLatin1String("en_"));
    }();
    return english;
}

PlatformError PlatformError::fromErrno(int err) {
    const int number = numberOf(err);
    // A user of another language reads the system's translated wording, as every other program
    // of the desktop shows it; in English the program's own descriptions stay.
    if (!systemSpeaksEnglish())
        return {number, systemDescription(err), err};
    if (number != PathFileAccessError)
        return {number, describe(number), err};
    return {number,
            describe(number) + QStringLiteral(" (") + systemDescription(err) + QLatin1Char(')'),
            err};
}

PlatformError PlatformError::notAFile(unsigned int mode) {
    const char* kind = QT_TRANSLATE_NOOP("PlatformError", "not a regular file");
    if (S_ISDIR(mode))
        kind = QT_TRANSLATE_NOOP("PlatformError", "a folder");
    else if (S_ISFIFO(mode))
        kind = QT_TRANSLATE_NOOP("PlatformError", "a pipe");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QT_TRANSLATE_NOOP("PlatformError", "a device");
    else if (S_ISSOCK(mode))
        kind = QT_TRANSLATE_NOOP("PlatformError", "a socket");
    //: %1 is the description "Path/File access error", %2 what the path named instead of a
    //: file ("a folder", "a pipe", ...).
    return {PathFileAccessError, QCoreApplication::translate("PlatformError", "%1 (%2, not a file)")
                                     .arg(describe(PathFileAccessError),
                                          QCoreApplication::translate("PlatformError", kind))};
}
