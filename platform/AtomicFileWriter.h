// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

// Writes a whole file so that it is replaced only when complete: the bytes go to a temporary
// file beside the target, which commit() flushes to disk and renames over the target. A writer
// that goes without commit() (a failure, or the process ends) leaves the old file whole and
// removes its temporary file.
//
// The target keeps its permission bits (and, where allowed, its owner). A symbolic link stays a
// link: the file it points to is replaced. Only a regular file, or a name that does not exist
// yet, can be written: a FIFO, a device or a folder fails at once, and nothing here ever waits
// for a reader. Where the folder may not be written but the file may, the file is written in
// place instead, as the only way left; it is then truncated when the writer opens.
class AtomicFileWriter {
  public:
    // Fails with a PlatformError when the target cannot be written.
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(const char* data, size_t size);
    // Makes the written bytes the target's content. Fails with a PlatformError, and then leaves
    // the old file whole.
    void commit();
    // Gives up: the old file stays as it was (written in place, it keeps what was written).
    void discard();

  private:
    void closeDescriptor();

    int fd_ = -1;
    QByteArray target_;    // the file that is replaced, links resolved
    QByteArray temporary_; // empty when writing in place
};
