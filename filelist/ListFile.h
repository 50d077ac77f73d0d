// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystemCaller.h"

#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CommonDialog;
class ListItems;
class MessageBoxes;

// A list file: text in the system's code page, one path per line. Lines end at CR LF, at a lone
// CR or at a lone LF; nothing in a line is interpreted (no trimming, no test). A line end at the
// very end of the file gives no further line, whichever it is: `find > list.txt` ends with LF.
// Under UTF-8 a byte-order mark at the very start is no part of the first path; anywhere else it
// stays. A line's bytes that are no text in the code page are kept (CodePage::decodeName).

// Splits a list file's bytes into its lines, fed in pieces of any size.
class ListFileLines {
  public:
    // expectedBytes: the size of the whole file, when it is known.
    explicit ListFileLines(const CodePage& codePage, qsizetype expectedBytes = 0)
        : codePage_(codePage), expected_(expectedBytes) {}

    void feed(QByteArrayView bytes);
    // The end of the file: the last line, when it is one.
    void finish();

    QStringList& lines() { return lines_; }

  private:
    void endLine(QByteArrayView tail);

    const CodePage& codePage_;
    QStringList lines_;
    QByteArray partial_; // the bytes of the line that the last piece left open
    QByteArray head_;    // the file's first bytes, until a byte-order mark can be told
    bool atStart_ = true;
    qsizetype expected_;   // the size of the whole file, 0 when it is not known
    qsizetype fed_ = 0;    // the bytes fed so far
    bool afterCr_ = false; // the last byte fed was a CR, so an LF next belongs to it
};

// True when the path's attributes cannot be read: it does not exist, or the file system cannot
// take its name. Never fails.
bool HasBadCharacters(const QString& path);

// Appends every line of the list file to the list, as it stands, in one batch. A missing file
// gives the "File not found" box. A failure to open or read passes up once the lines read before
// it are in the list. Only ordinary files are read: a folder, pipe or device fails with the
// platform's access error rather than hang. Every call on the file system goes through
// `fileSystem`, off the window's thread.
void LoadListFile(ListItems& list, const QString& path, const CodePage& codePage,
                  MessageBoxes& boxes, const QString& title, FileSystemCaller& fileSystem);

// "Load List Of Files From Text File": the example shown first, the dialog's settings, and the
// box for a chosen path whose name the file system cannot take.
QString ListFileExampleMessage();
void SetUpListFileDialog(CommonDialog& dialog);
QString BadNameMessage(const QString& path);
