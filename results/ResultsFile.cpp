// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsFile.h"

namespace {
constexpr qsizetype BufferLimit = 64 * 1024;
} // namespace

ResultsFile::ResultsFile(const QString& path, CodePage codePage)
    : file_(path), codePage_(std::move(codePage)) {
    buffer_.reserve(BufferLimit + 4096);
}

void ResultsFile::writeLine(QStringView text) {
    if (failed_ || closed_)
        return;
    // A result is a path: it goes back to its own bytes, also those that are no text.
    buffer_ += codePage_.encodeName(text);
    buffer_ += "\r\n";
    if (buffer_.size() >= BufferLimit)
        flushBuffer();
}

void ResultsFile::flushBuffer() {
    try {
        file_.write(buffer_.constData(), static_cast<size_t>(buffer_.size()));
        buffer_.clear();
    } catch (...) {
        failed_ = true;
        buffer_.clear();
        file_.discard();
        throw;
    }
}

void ResultsFile::close() {
    if (closed_)
        return;
    closed_ = true;
    if (failed_)
        return;
    flushBuffer();
    file_.commit();
}
