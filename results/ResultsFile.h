// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AtomicFileWriter.h"
#include "platform/CodePage.h"
#include "platform/ListItems.h"

#include <QByteArray>
#include <QString>

// A text file written line by line: each line's text in the code page followed by LF, no
// byte-order mark. The file replaces an existing one only when close() succeeds, so a save that
// fails or is cut short leaves the old file whole. Lines are gathered in a buffer so a long list
// costs few system calls; a failure of the disk therefore may surface at a later line or at
// close(), and is a PlatformError either way, never a silent loss.
//
// After a failed write further lines are refused without another error and close() only gives
// the file up, so one failure gives one report and the old file stays. A line that holds a line
// break of its own (CR or LF) is such a failure: written, it would be two lines, and a list
// loaded from the file would name files that were never results.
class ResultsFile {
  public:
    // Fails with the platform's error when the file cannot be written.
    ResultsFile(const QString& path, CodePage codePage);

    void writeLine(QStringView text);
    // Writes what is buffered and puts the file in place.
    void close();

    // Fails with "Bad file name or number" (52) naming the first row that holds a line break,
    // which no results file can hold; checked before a save writes anything.
    static void refuseLineBreaks(const ListItems& rows);
    // Fails with the platform's error when the path cannot be saved to at all (no such folder,
    // a folder, a FIFO or a device), before a save gathers its rows.
    static void checkTarget(const QString& path);

  private:
    void flushBuffer();

    AtomicFileWriter file_;
    CodePage codePage_;
    QByteArray buffer_;
    bool failed_ = false;
    bool closed_ = false;
};
