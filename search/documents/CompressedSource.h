// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/ArchiveInput.h"
#include "search/documents/ByteSource.h"
#include "search/documents/ExpansionBudget.h"

// The bytes a gzip, bzip2, xz or zstd file expands to, read through libarchive. The stream ends
// early, without an error, where the file is damaged or the expansion passes the budget; then
// stoppedShort() tells so.
class CompressedSource : public ByteSource {
  public:
    explicit CompressedSource(ByteSource& compressed);

    // Starts reading; false when the file is no compressed stream libarchive can read.
    bool open();
    size_t read(char* buffer, size_t capacity) override;
    uint64_t size() const override { return 0; }
    bool rewind() override { return open(); }
    bool stoppedShort() const { return stoppedShort_; }

  private:
    ArchiveInput input_;
    ArchiveInput::Archive archive_;
    ExpansionBudget budget_;
    bool stoppedShort_ = false;
};
