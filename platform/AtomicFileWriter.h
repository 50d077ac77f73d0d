// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TerminationHold.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <sys/types.h>

// Writes a whole file so that it is replaced only when complete: the bytes go to a temporary
// file beside the target, which commit() flushes to disk and renames over the target. A writer
// that goes without commit() (a failure, or the process ends) leaves the old file whole and
// removes its temporary file.
//
// The target keeps its permission bits (and, where allowed, its owner). A symbolic link stays a
// link: the file it points to is replaced. Only a regular file, or a name that does not exist
// yet, can be written: a FIFO, a device or a folder fails at once, and nothing here ever waits
// for a reader.
//
// Where the folder may not be written but the file may, the file is written in place instead, as
// the only way left. The old content is then left as it is until commit(), which first reserves
// the new content's whole size on the disk without changing the file's size (the bytes wait in
// memory till then), so that a full disk fails before the first byte is overwritten and keeps
// the old file whole. A file system that reserves nothing (older NFS, many FUSE file systems) is
// asked for its free room instead, and a save that would not fit fails the same way; there, a
// disk that another program fills meanwhile can still fail the write half-way. Only such a
// failure, an error of the disk itself, SIGKILL or a power cut in the middle of commit() leaves a
// mix of the two: the new content up to where the write stood, then the rest of the old content
// (never bytes that were in neither).
//
// From the writer's start to its end (commit or discard), SIGTERM, SIGHUP and SIGINT are held
// (TerminationHold): the process acts on them once the file is whole and no temporary is left.
class AtomicFileWriter {
  public:
    // Fails with a PlatformError when the target cannot be written.
    explicit AtomicFileWriter(const QString& path);
    // Fails with the PlatformError the writer would fail with for what the path names (a folder
    // that does not exist, a folder, a FIFO, a device); creates and holds nothing.
    static void checkTarget(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Fails with a PlatformError; the writer is then given up (discard()), and every later
    // write() or commit() fails without writing.
    void write(const char* data, size_t size);
    // Makes the written bytes the target's content. Fails with a PlatformError, and then leaves
    // the old file whole.
    void commit();
    // Gives up: the old file stays as it was.
    void discard();

  private:
    void closeDescriptor();
    void writeInPlace();

    std::optional<TerminationHold> hold_;
    int fd_ = -1;
    QByteArray target_;    // the file that is replaced, links resolved
    QByteArray temporary_; // empty when writing in place
    bool inPlace_ = false;
    off_t oldSize_ = 0;         // of the file written in place
    QByteArray inPlaceContent_; // the new content, written in place by commit()
};
