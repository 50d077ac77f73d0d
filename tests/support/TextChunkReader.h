// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <QStringList>
#include <cstddef>

// A reader of a file's whole text, for the tests that check the UTF-8 decoder through it. The
// search run does not use it: FileSearcher (search/FileSearcher.h) streams each file instead, and
// says why and where the two read a file's text differently.

// The number of characters in every chunk of a file's text but the last.
inline constexpr qsizetype TextChunkLength = 65536;
// The bytes taken from the file at a time; a UTF-8 character that a read cuts is completed by
// the next one.
inline constexpr size_t TextReadSize = 65536;

// The whole text of a file, decoded with the code page and cut into chunks of TextChunkLength
// characters; the last holds the rest, and an empty file gives one empty chunk. Byte-order marks
// and NULs arrive as ordinary characters. Fails with a PlatformError when the file cannot be
// found, opened or read.
QStringList ReadTextChunks(const QString& path, const CodePage& codePage);
