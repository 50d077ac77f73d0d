// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/CompressedSource.h"

#include <archive_entry.h>

CompressedSource::CompressedSource(ByteSource& compressed) : input_(compressed) {}

bool CompressedSource::open() {
    // Reset here because rewind calls open: a second pass starts with a fresh budget and no
    // earlier stop.
    budget_ = ExpansionBudget{};
    stoppedShort_ = false;
    archive_ = input_.open(
        [](archive* a) {
            archive_read_support_filter_gzip(a);
            archive_read_support_filter_bzip2(a);
            archive_read_support_filter_xz(a);
            archive_read_support_filter_zstd(a);
            archive_read_support_format_raw(a);
        },
        false);
    archive_entry* entry = nullptr;
    // Fewer than two filters, or a top filter of none, means the bytes are not compressed: the raw
    // format would pass a plain file through unchanged, so it is refused.
    if (!archive_ || archive_read_next_header(archive_.get(), &entry) != ARCHIVE_OK ||
        archive_filter_count(archive_.get()) < 2 ||
        archive_filter_code(archive_.get(), 0) == ARCHIVE_FILTER_NONE) {
        archive_.reset();
        return false;
    }
    return true;
}

size_t CompressedSource::read(char* buffer, size_t capacity) {
    if (!archive_)
        return 0;
    const la_ssize_t n = archive_read_data(archive_.get(), buffer, capacity);
    // A negative count (damage) or a passed budget stops short, while 0 is the true end. With 2048
    // container bytes read, up to 1048576 + 1000 × 2048 = 3096576 expanded bytes pass.
    if (n <= 0 || !budget_.spend(static_cast<uint64_t>(n), input_.bytesRead())) {
        stoppedShort_ = n != 0;
        archive_.reset();
        return 0;
    }
    return static_cast<size_t>(n);
}
