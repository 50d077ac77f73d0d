// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// Takes a fuzz input apart from its front: a few leading bytes steer the target, the rest is
// the data under test. Past the end every byte reads as 0, so any input is a whole case and the
// seed files stay readable: steering bytes first, then the data as it is.
class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size)
        : data_(reinterpret_cast<const char*>(data)), size_(size) {}

    uint8_t byte() { return at_ < size_ ? static_cast<uint8_t>(data_[at_++]) : 0; }
    // Two bytes, the first the high one.
    size_t number16() {
        const size_t high = byte();
        return high << 8 | byte();
    }
    // The next bytes, fewer when the input ends first.
    QByteArrayView bytes(size_t n) {
        const size_t taken = std::min(n, size_ - at_);
        const QByteArrayView out(data_ + at_, static_cast<qsizetype>(taken));
        at_ += taken;
        return out;
    }
    QByteArrayView rest() { return bytes(size_ - at_); }

  private:
    const char* data_;
    size_t size_;
    size_t at_ = 0;
};

// A file made of one block said many times, so that a short input reaches past the sizes the
// readers work in; cut at `limit` bytes to keep every run quick.
inline QByteArray repeatedBlock(QByteArrayView block, size_t times, size_t limit) {
    if (block.isEmpty())
        return {};
    const auto length = static_cast<size_t>(block.size());
    const size_t count = std::min(times, (limit + length - 1) / length);
    QByteArray out = block.toByteArray().repeated(static_cast<qsizetype>(count));
    out.truncate(static_cast<qsizetype>(std::min(limit, static_cast<size_t>(out.size()))));
    return out;
}
