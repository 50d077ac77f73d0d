// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// A stream of bytes to judge: a file's own, or the bytes a compressed file expands to.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to capacity bytes; 0 at the end. A file that cannot be read throws PlatformError.
    virtual size_t read(char* buffer, size_t capacity) = 0;
    // The size when known; 0 when the stream tells none.
    virtual uint64_t size() const = 0;
    // Goes back to the first byte; false when the stream cannot.
    virtual bool rewind() = 0;
    // Moves as lseek does, for containers read out of order (zip); -1 when the stream cannot.
    virtual int64_t seek(int64_t /*offset*/, int /*whence*/) { return -1; }
};
