#pragma once

#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>

// A text file written line by line: each line's text in the code page followed by CR LF, no
// byte-order mark. Creating it truncates an existing file. Lines are gathered in a buffer so a
// long list costs few system calls; a failure of the disk therefore may surface at a later line
// or at close(), and is a PlatformError either way, never a silent loss.
//
// After a failed write the file is marked failed: further lines are refused without another
// error and close() only releases the descriptor, so one failure gives one report.
class ResultsFile {
  public:
    // Creates or truncates the file; fails with the platform's error when it cannot.
    ResultsFile(const QString& path, CodePage codePage);
    // Releases the descriptor if close() was not reached; what was buffered is then dropped.
    ~ResultsFile();
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    void writeLine(QStringView text);
    // Writes what is buffered and closes the file.
    void close();

    bool failed() const { return failed_; }
    bool isOpen() const { return fd_ >= 0; }

  private:
    void flushBuffer();
    [[noreturn]] void fail(int err);

    int fd_ = -1;
    CodePage codePage_;
    QByteArray buffer_;
    bool failed_ = false;
};
