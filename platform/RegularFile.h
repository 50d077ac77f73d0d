// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// Every file the program opens by name for reading is looked at first, without opening it:
// opening a FIFO releases a writer that waits in open(), and closing it again kills that writer
// with SIGPIPE; opening a device may start it or block. The type is told by stat(), following
// links as open() would.
//
// Fails with the PlatformError that opening would give (no such file, a folder on the way that
// may not be searched, a name too long) or with PlatformError::notAFile for a folder, FIFO,
// socket or device. A file swapped in after this look is still caught by the opener's own fstat()
// of what it opened.
void requireRegularFile(const QByteArray& nativePath);

// The size of the regular file the path names (links followed, as opening does); none for a
// folder, FIFO, socket or device, and for a path that cannot be looked up. Opens nothing; never
// fails.
std::optional<uint64_t> regularFileSize(const QString& path);
