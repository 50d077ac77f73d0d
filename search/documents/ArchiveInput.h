// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/ByteSource.h"

#include <archive.h>
#include <memory>
#include <vector>

// libarchive reading a ByteSource through callbacks; counts the bytes it read, for the
// expansion budget. The source's faults end the reading as the archive's own do.
class ArchiveInput {
  public:
    explicit ArchiveInput(ByteSource& source);

    struct Free {
        void operator()(archive* a) const { archive_read_free(a); }
    };
    using Archive = std::unique_ptr<archive, Free>;

    // Opens a reader made by `configure` (the formats and filters it reads) over the source,
    // rewound first; with `seekable`, the source's seek serves formats read out of order. None
    // when the source cannot be read that way.
    template <class Configure> Archive open(Configure configure, bool seekable) {
        if (!source_.rewind())
            return {};
        bytesRead_ = 0;
        Archive a(archive_read_new());
        if (!a)
            return {};
        configure(a.get());
        archive_read_set_read_callback(a.get(), &ArchiveInput::readCallback);
        if (seekable)
            archive_read_set_seek_callback(a.get(), &ArchiveInput::seekCallback);
        archive_read_set_callback_data(a.get(), this);
        if (archive_read_open1(a.get()) != ARCHIVE_OK)
            return {};
        return a;
    }

    uint64_t bytesRead() const { return bytesRead_; }

  private:
    static la_ssize_t readCallback(archive* a, void* self, const void** buffer);
    static la_int64_t seekCallback(archive* a, void* self, la_int64_t offset, int whence);

    ByteSource& source_;
    std::vector<char> buffer_;
    uint64_t bytesRead_ = 0;
};
