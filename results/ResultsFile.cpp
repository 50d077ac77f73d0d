// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsFile.h"

#include "platform/DisplayText.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype BufferLimit = 64 * 1024;

bool holdsLineBreak(QStringView text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

PlatformError lineBreakIn(QStringView name) {
    // The name goes into a box, whose own lines it must not seem to break.
    //: %1 is the description "Bad file name or number", %2 the name that holds a line break.
    return {PlatformError::BadFileName,
            QCoreApplication::translate("ResultsFile", "%1 (a line break in %2)")
                .arg(PlatformError::describe(PlatformError::BadFileName),
                     withControlPictures(name.toString()))};
}

} // namespace

void ResultsFile::refuseLineBreaks(const ListItems& rows) {
    const int count = rows.count();
    for (int row = 1; row <= count; ++row)
        if (holdsLineBreak(rows.text(row)))
            throw lineBreakIn(rows.text(row));
}

void ResultsFile::checkTarget(const QString& path) {
    AtomicFileWriter::checkTarget(path);
}

ResultsFile::ResultsFile(const QString& path, CodePage codePage)
    : file_(path), codePage_(std::move(codePage)) {
    buffer_.reserve(BufferLimit + 4096);
}

void ResultsFile::writeLine(QStringView text) {
    if (failed_ || closed_)
        return;
    if (holdsLineBreak(text)) { // a row that came in while the save yielded
        failed_ = true;
        buffer_.clear();
        file_.discard();
        throw lineBreakIn(text);
    }
    // A result is a path: it goes back to its own bytes, also those that are no text.
    buffer_ += codePage_.encodeName(text);
    buffer_ += '\n';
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
