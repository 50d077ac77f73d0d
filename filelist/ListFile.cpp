// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/ListFile.h"

#include <optional>

#include "filelist/RowsAppendedOnExit.h"
#include "platform/CommonDialog.h"
#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "platform/ListItems.h"
#include "platform/MessageBoxes.h"
#include "platform/ReadableFile.h"

#include <QCoreApplication>
#include <utility>

namespace {

constexpr qsizetype kReadSize = qsizetype(1) << 20;
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

} // namespace

void ListFileLines::endLine(QByteArrayView tail) {
    if (partial_.isEmpty()) {
        lines_ << codePage_.decodeName(tail);
        return;
    }
    partial_ += tail;
    lines_ << codePage_.decodeName(partial_);
    partial_.clear();
}

void ListFileLines::feed(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    if (atStart_) {
        // A UTF-8 byte-order mark at the very start is no part of the first path; the first
        // bytes wait until there are enough of them to tell.
        head_ += bytes;
        if (head_.size() < ByteOrderMark.size())
            return;
        atStart_ = false;
        const QByteArray head = std::exchange(head_, QByteArray());
        const bool mark = codePage_.isUtf8() && head.startsWith(ByteOrderMark);
        feed(QByteArrayView(head).sliced(mark ? ByteOrderMark.size() : 0));
        return;
    }
    const qsizetype left = expected_ - fed_; // this piece included
    fed_ += bytes.size();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (afterCr_ && *p == '\n')
        ++p;
    afterCr_ = false;
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\r' && *q != '\n')
            ++q;
        if (q == end) {
            // A line that runs through a whole piece is long: it is given room for the rest of
            // the file at once. Grown step by step, its buffer would take fresh pages for about
            // twice its length, and on a line of many megabytes they cost more than the reading.
            const qsizetype room = partial_.size() + left;
            if (p == bytes.data() && room > partial_.capacity())
                partial_.reserve(room);
            partial_.append(p, q - p);
            return;
        }
        endLine(QByteArrayView(p, q - p));
        const bool cr = *q == '\r';
        p = q + 1;
        if (cr) {
            if (p == end)
                afterCr_ = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

void ListFileLines::finish() {
    if (atStart_ && !head_.isEmpty()) {
        atStart_ = false;
        const QByteArray head = std::exchange(head_, QByteArray());
        feed(head);
    }
    // A line end at the very end (CR, CR LF or this platform's LF) ends the last line; no
    // further, empty, line follows it.
    if (!partial_.isEmpty())
        endLine({});
    afterCr_ = false;
    atStart_ = true;
}

bool HasBadCharacters(const QString& path) {
    try {
        fileAttributes(path);
        return false;
    } catch (...) {
        return true;
    }
}

void LoadListFile(ListItems& list, const QString& path, const CodePage& codePage,
                  MessageBoxes& boxes, const QString& title, FileSystemCaller& fileSystem) {
    if (!fileSystem([&] { return PathExists(path); })) {
        boxes.messageBox(QCoreApplication::translate("FileList", "File not found"), MsgButtons::Ok,
                         MsgIcon::None, title);
        return;
    }
    std::optional<ReadableFile> file;
    fileSystem([&] { file.emplace(path); });
    ListFileLines lines(codePage, static_cast<qsizetype>(file->size()));
    {
        // The lines read before a failure stay in the list.
        const RowsAppendedOnExit appendOnExit(list, lines.lines());
        QByteArray buffer(kReadSize, Qt::Uninitialized);
        const auto readSome = [&] {
            return file->read(buffer.data(), static_cast<size_t>(buffer.size()));
        };
        while (const size_t n = fileSystem(readSome))
            lines.feed(QByteArrayView(buffer.constData(), static_cast<qsizetype>(n)));
        lines.finish();
    }
    // A close can wait for a user-space file system as well.
    fileSystem([&] { file.reset(); });
}

QString ListFileExampleMessage() {
    //: The example of a list file shown before the dialog: one full path on each line. The
    //: paths may take a folder name of the language ("/home/user/…") but stay paths.
    return QCoreApplication::translate(
        "FileList", "File should look like:\r/home/user/1.txt\r/home/user/2.txt\retc.");
}

void SetUpListFileDialog(CommonDialog& dialog) {
    dialog.fileName.clear();
    dialog.flags = CommonDialog::ProgramFlags;
    dialog.dialogTitle =
        QCoreApplication::translate("FileList", "Add File(s) - Hold Ctrl to select multiple files");
    //: The dialog's file type: its name, "|", its pattern, "|". Translate the name only.
    dialog.filter = QCoreApplication::translate("FileList", "All Files (*.*)|*.*|");
}

QString BadNameMessage(const QString& path) {
    // The box's own lines are broken by carriage returns; the name's are shown as symbols.
    //: %1 is the path that was not added; it stands alone on the box's first line.
    return QCoreApplication::translate(
               "FileList", "%1\r\rwas not added because it has bad characters in the filename.")
        .arg(withControlPictures(path));
}
