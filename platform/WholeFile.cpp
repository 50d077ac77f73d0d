// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/ReadableFile.h"

namespace {
// Bytes asked of the file in each read; the buffer grows by this much and is then shrunk back to
// what the read gave.
constexpr size_t ReadSize = 64 * 1024;
} // namespace

QByteArray readWholeFile(const QString& path) {
    ReadableFile file(path);
    QByteArray bytes;
    for (;;) {
        const qsizetype at = bytes.size();
        // Only a read of nothing ends the loop, so a short read just continues and the file's size
        // is never needed: a 100 KiB file takes reads of 64 KiB, 36 KiB and 0.
        bytes.resize(at + qsizetype(ReadSize));
        const size_t n = file.read(bytes.data() + at, ReadSize);
        bytes.resize(at + qsizetype(n));
        if (n == 0)
            return bytes;
    }
}
