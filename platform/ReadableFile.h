#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// A file opened for reading its bytes from start to end: the one way the program opens a file
// it reads (searched files, list files). Only regular files open: a folder, a FIFO or a device
// fails at once instead of blocking or never ending, and the open itself never waits for a FIFO's
// writer. Every failure is a PlatformError; the descriptor is closed when the object goes.
class ReadableFile {
  public:
    explicit ReadableFile(const QString& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // Reads up to capacity bytes into buffer; 0 at the end of the file.
    size_t read(char* buffer, size_t capacity);
    // The file's size when it was opened; 0 for files that tell none (such as those of /proc).
    uint64_t size() const { return size_; }

  private:
    int fd_ = -1;
    uint64_t size_ = 0;
};
