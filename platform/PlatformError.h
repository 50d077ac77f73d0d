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

    PlatformError(int number, QString description);

    // Maps an errno value onto the platform's error number and description.
    static PlatformError fromErrno(int err);
    // The failure for a path that names something other than a regular file (a folder, a pipe,
    // a device, a socket), given its st_mode; the description names what was met.
    static PlatformError notAFile(unsigned int mode);
    static QString describe(int number);
    // Whether the user's locale asks for English (or is C or POSIX): the errors from the system
    // then keep the program's own descriptions, else they take the system's translated ones.
    static bool systemSpeaksEnglish();

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    int number_;
    QString description_;
    QByteArray utf8_;
};
