// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

// A file's time as the system keeps it: seconds and nanoseconds apart, so that any date a file
// system takes (ext4 goes to the year 2446, beyond what nanoseconds in 64 bits reach) compares
// exactly.
struct FileTime {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    bool operator==(const FileTime&) const = default;
};

// What tells one state of a file from another: which file a path names, its size and when its
// contents or its inode last changed. A file judged earlier is the same file with the same
// contents as long as its version is the same.
struct FileVersion {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    FileTime modified;
    FileTime changed;
    bool operator==(const FileVersion&) const = default;
};

// The version of the file a path names now (links followed, as opening does); none when it
// cannot be told.
std::optional<FileVersion> fileVersionOf(const QString& path);

// A file opened for reading its bytes from start to end: the one way the program opens a file
// it reads (searched files, list files). Only regular files open: a folder, a FIFO or a device
// fails at once, before anything opens it (requireRegularFile), so a FIFO's writer is never
// released or harmed. Every failure is a PlatformError; the descriptor is closed when the object
// goes.
class ReadableFile {
  public:
    explicit ReadableFile(const QString& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // Reads up to capacity bytes into buffer; 0 at the end of the file.
    size_t read(char* buffer, size_t capacity);
    // Moves the reading position as lseek does; -1 when it cannot.
    int64_t seek(int64_t offset, int whence);
    // The file's size when it was opened; 0 for files that tell none (such as those of /proc).
    uint64_t size() const { return version_.size; }
    // The file's version when it was opened.
    const FileVersion& version() const { return version_; }
    // Tells the system that the file will be read soon, so that it starts reading it now.
    void willRead();
    // Whether reading the file's start would wait for the disk: its first bytes are not in
    // memory. Leaves the reading position as it is.
    bool startIsOnDisk();
    // Makes the next read tell, at no cost of its own, what startIsOnDisk() would have told
    // before it: it first asks for the bytes without waiting for the disk, and reads them as
    // any read does where they are not in memory. Told by nextReadWasOnDisk() after it.
    void askWhetherNextReadIsOnDisk() { probeNextRead_ = true; }
    bool nextReadWasOnDisk() const { return nextReadWasOnDisk_; }

  private:
    int fd_ = -1;
    FileVersion version_;
    bool probeNextRead_ = false;
    bool nextReadWasOnDisk_ = false;
};
