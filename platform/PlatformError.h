// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// The platform's failure: an error number and its description, as the error report shows it.
class PlatformError : public std::exception {
  public:
    // Error numbers that callers test for.
    static constexpr int FileNotFound = 53;
    static constexpr int BadFileName = 52;
    static constexpr int DeviceIoError = 57;
    static constexpr int DiskFull = 61;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathFileAccessError = 75;
    static constexpr int PathNotFound = 76;
    static constexpr int InvalidProcedureCall = 5;
    static constexpr int InvalidPicture = 481;
    static constexpr int NameBufferTooSmall = 20476;

    // `systemError`: the errno value the failure came from; 0 for a failure of the program's own.
    PlatformError(int number, QString description, int systemError = 0);

    // Maps an errno value onto the platform's error number and description, keeping the value.
    static PlatformError fromErrno(int err);
    // The failure for a path that names something other than a regular file (a folder, a pipe,
    // a device, a socket), given its st_mode; the description names what was met.
    static PlatformError notAFile(unsigned int mode);
    static QString describe(int number);
    // Whether the user's locale asks for English (or is C or POSIX): the errors from the system
    // then keep the program's own descriptions, else they take the system's translated ones.
    static bool systemSpeaksEnglish();

    int number() const { return number_; }
    // The errno value behind the failure (0 for none): what a caller tells failures apart by,
    // never the description, which is worded for the user.
    int systemError() const { return systemError_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    int number_;
    QString description_;
    int systemError_ = 0;
    QByteArray utf8_;
};
