// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReadableFile.h"
#include "search/documents/ByteSource.h"

#include <cstdio>

// An open file's bytes as a ByteSource.
class FileByteSource : public ByteSource {
  public:
    // The file is held by reference, so it must outlive this source; every call goes straight
    // through to it.
    explicit FileByteSource(ReadableFile& file) : file_(file) {}
    size_t read(char* buffer, size_t capacity) override { return file_.read(buffer, capacity); }
    uint64_t size() const override { return file_.size(); }
    // Rewinding succeeds only when a seek to offset 0 from the start returns 0.
    bool rewind() override { return file_.seek(0, SEEK_SET) == 0; }
    int64_t seek(int64_t offset, int whence) override { return file_.seek(offset, whence); }

  private:
    ReadableFile& file_;
};
