// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <memory>

// Bytes written to a descriptor in large pieces: a list of a million names costs a few dozen
// writes. A failed write (a full disk, a closed pipe whose signal is ignored) is kept: later
// writes are dropped, and the caller asks for the failure once it is done.
class OutputStream {
  public:
    static constexpr size_t BufferSize = 64 * 1024;

    // `eachFlush`: hand every append over at once (a terminal shows names as they are found).
    OutputStream(int fd, bool eachFlush);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void append(QByteArrayView bytes);
    void append(char byte);
    // Ends a piece of output: written at once when every piece is, else kept for later.
    void endPiece();
    void flush();
    // The errno of the first write that failed; 0 when none did.
    int error() const { return error_; }

  private:
    void writeOut(const char* data, size_t size);

    int fd_;
    bool eachFlush_;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_; // BufferSize bytes, not cleared when made
    size_t used_ = 0;
};

// Writes the bytes to the descriptor at once, whole; false on failure (errno tells why).
bool writeAll(int fd, const char* data, size_t size);
