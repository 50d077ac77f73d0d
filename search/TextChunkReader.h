#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <QStringList>

// The number of characters in every chunk of a file's text but the last.
inline constexpr qsizetype TextChunkLength = 65536;

// The whole text of a file, decoded with the code page and cut into chunks of TextChunkLength
// characters; the last holds the rest, and an empty file gives one empty chunk. Byte-order marks
// and NULs arrive as ordinary characters. Fails with a PlatformError when the file cannot be
// found, opened or read.
QStringList ReadTextChunks(const QString& path, const CodePage& codePage);
