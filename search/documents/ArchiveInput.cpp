// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/ArchiveInput.h"

#include "platform/PlatformError.h"

#include <cerrno>

// The one 64 KiB buffer is handed to libarchive on every read, so each block's bytes are
// overwritten by the next read.
ArchiveInput::ArchiveInput(ByteSource& source) : source_(source), buffer_(64 * 1024) {}

la_ssize_t ArchiveInput::readCallback(archive* a, void* self, const void** buffer) {
    auto* input = static_cast<ArchiveInput*>(self);
    try {
        const size_t n = input->source_.read(input->buffer_.data(), input->buffer_.size());
        // The container bytes read so far, which CompressedSource weighs against the expanded
        // bytes in its budget.
        input->bytesRead_ += n;
        *buffer = input->buffer_.data();
        return static_cast<la_ssize_t>(n);
    } catch (const PlatformError&) {
        // A failing source becomes libarchive's own read error with EIO, so the reading ends as on
        // a damaged archive instead of an exception crossing libarchive.
        archive_set_error(a, EIO, "read failed");
        return -1;
    }
}

la_int64_t ArchiveInput::seekCallback(archive*, void* self, la_int64_t offset, int whence) {
    auto* input = static_cast<ArchiveInput*>(self);
    // A source without seeking answers -1.
    return input->source_.seek(offset, whence);
}
