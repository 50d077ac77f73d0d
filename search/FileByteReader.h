#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// A searched file opened for reading its bytes from start to end. Only regular files open: a
// folder, a FIFO or a device fails at once instead of blocking or never ending. Every failure is
// a PlatformError; the descriptor is closed when the reader goes.
class FileByteReader {
  public:
    explicit FileByteReader(const QString& path);
    ~FileByteReader();
    FileByteReader(const FileByteReader&) = delete;
    FileByteReader& operator=(const FileByteReader&) = delete;

    // Reads up to capacity bytes into buffer; 0 at the end of the file.
    size_t read(char* buffer, size_t capacity);
    // The file's size when it was opened.
    uint64_t size() const { return size_; }

  private:
    int fd_ = -1;
    uint64_t size_ = 0;
};
