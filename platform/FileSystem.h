// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>

// What the program asks of the file system about paths: their bytes, whether they exist, and
// what they name. The tests here never fail unless they say so.
//
// A name on this system is bytes, which need not be text in the locale's code page. The program
// holds a path as text decoded in the code page, with every byte that does not decode carried as
// a reserved character (CodePage::decodeName), so that a path turns back into exactly its bytes
// wherever it is used. Qt's own file classes and dialogs convert names as UTF-8 whatever the
// locale; paths that must survive go through here instead.

// Sets the code page of the file system's names: the locale's, as the program's services are
// made with it (a test pins its own).
void useFileNameCodePage(const CodePage& codePage);

// The path in the bytes the file system takes.
QByteArray nativePath(const QString& path);
// A name or path that the file system gave, as the program's text.
QString pathFromNative(QByteArrayView bytes);
// A path that Qt gave (a dialog's choice, the program's folder), which Qt decoded as UTF-8:
// the same path in the program's text.
QString pathFromQt(const QString& path);
// Whether the file system's names are UTF-8 (else one byte is one character).
bool nativeNamesAreUtf8();
// The path's bytes for a call that opens or creates it; fails with "Bad file name or number"
// for a path that can name no file (the empty one, or one holding a NUL, which would cut it).
QByteArray openablePath(const QString& path);

// True when the path's last-modification time can be read. Never fails.
bool PathExists(const QString& path);

// True when the path names an existing regular file (a link to one counts). Folders, FIFOs,
// devices and anything that cannot be looked up count as false. Never fails.
bool FileExists(const QString& path);

// True when the path's attributes can be read and carry the directory bit. Never fails.
bool IsDirectory(const QString& path);

// File attribute bits as the program compares them. On POSIX: 16 for a directory, 2 for a name
// that begins with '.', 32 for a regular file, 1024 for a symbolic link (with 16 or 32 for what
// it points to); 4 (system) never occurs.
namespace FileAttribute {
inline constexpr int Hidden = 2;
inline constexpr int System = 4;
inline constexpr int Directory = 16;
inline constexpr int Archive = 32;
inline constexpr int ReparsePoint = 1024;
} // namespace FileAttribute

// The attribute value of a path; fails with the platform error when it cannot be read.
int fileAttributes(const QString& path);

// The longest path, in bytes, that the file system's calls take.
qsizetype pathLengthLimit();
