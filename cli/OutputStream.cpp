// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutputStream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Loops over partial writes and retries when interrupted. Any other failure returns false with
// errno still set, which writeOut reads.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

OutputStream::OutputStream(int fd, bool eachFlush)
    : fd_(fd), eachFlush_(eachFlush), buffer_(std::make_unique_for_overwrite<char[]>(BufferSize)) {}

OutputStream::~OutputStream() {
    flush();
}

// The first error sticks. After it, every later write is dropped without being tried.
void OutputStream::writeOut(const char* data, size_t size) {
    if (error_ == 0 && !writeAll(fd_, data, size))
        error_ = errno;
}

void OutputStream::append(QByteArrayView bytes) {
    const auto size = static_cast<size_t>(bytes.size());
    // Bytes that do not fit send the buffer out first, so the output keeps its order.
    if (used_ + size > BufferSize) {
        flush();
        // A piece larger than the buffer goes out as it is.
        if (size > BufferSize) {
            writeOut(bytes.data(), size);
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), size);
    used_ += size;
}

// The buffer is flushed only when it is completely full, so there is always room for the byte.
void OutputStream::append(char byte) {
    if (used_ == BufferSize)
        flush();
    buffer_[used_++] = byte;
}

// With `eachFlush`, each piece, such as one listed name, goes out as soon as it ends.
void OutputStream::endPiece() {
    if (eachFlush_)
        flush();
}

void OutputStream::flush() {
    if (used_ > 0)
        writeOut(buffer_.get(), used_);
    used_ = 0;
}
