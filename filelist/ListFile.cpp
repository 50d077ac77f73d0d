#include "filelist/ListFile.h"

#include "filelist/RowsAppendedOnExit.h"
#include "platform/CommonDialog.h"
#include "platform/FileSystem.h"
#include "platform/ListView.h"
#include "platform/MessageBoxes.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kOpenFlags = 2621953;
constexpr qsizetype kReadSize = qsizetype(1) << 20;

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

PlatformError accessError() {
    return {PlatformError::PathFileAccessError,
            PlatformError::describe(PlatformError::PathFileAccessError)};
}

// Opens an ordinary file for reading and gives its size; a pipe is opened without waiting for a
// writer so that it can be refused rather than block the window.
qsizetype openForReading(const QString& path, FileDescriptor& file) {
    file.fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0)
        throw PlatformError::fromErrno(errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        throw PlatformError::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw accessError();
    return static_cast<qsizetype>(st.st_size);
}

qsizetype readSome(int fd, char* into, qsizetype size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, static_cast<size_t>(size));
        if (n >= 0)
            return n;
        if (errno != EINTR)
            throw PlatformError::fromErrno(errno);
    }
}

} // namespace

void ListFileLines::endLine(QByteArrayView tail) {
    if (partial_.isEmpty()) {
        lines_ << codePage_.decode(tail);
        return;
    }
    partial_ += tail;
    lines_ << codePage_.decode(partial_);
    partial_.clear();
}

void ListFileLines::feed(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    empty_ = false;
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
            lastEndCr_ = false;
            return;
        }
        endLine(QByteArrayView(p, q - p));
        lastEndCr_ = *q == '\r';
        p = q + 1;
        if (lastEndCr_) {
            if (p == end)
                afterCr_ = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

void ListFileLines::finish() {
    // After a CR or CR LF at the very end there is no further line; after a lone LF there is an
    // empty one.
    if (!empty_ && !(partial_.isEmpty() && lastEndCr_))
        endLine({});
    empty_ = true;
    afterCr_ = false;
    lastEndCr_ = false;
}

bool HasBadCharacters(const QString& path) {
    try {
        fileAttributes(path);
        return false;
    } catch (...) {
        return true;
    }
}

void LoadListFile(ListView& list, const QString& path, const CodePage& codePage,
                  MessageBoxes& boxes, const QString& title) {
    if (!PathExists(path)) {
        boxes.messageBox(QStringLiteral("File not found"), MsgButtons::Ok, MsgIcon::None, title);
        return;
    }
    FileDescriptor file;
    ListFileLines lines(codePage, openForReading(path, file));
    // The lines read before a failure stay in the list.
    const RowsAppendedOnExit appendOnExit(list, lines.lines());
    QByteArray buffer(kReadSize, Qt::Uninitialized);
    while (const qsizetype n = readSome(file.fd, buffer.data(), buffer.size()))
        lines.feed(QByteArrayView(buffer.constData(), n));
    lines.finish();
}

const QString ListFileExampleMessage =
    QStringLiteral("File should look like:\rC:\\test\\1.txt\rC:\\test\\2.txt\retc.");

void SetUpListFileDialog(CommonDialog& dialog) {
    dialog.fileName.clear();
    dialog.flags = kOpenFlags;
    dialog.dialogTitle = QStringLiteral("Add File(s) - Hold Ctrl to select multiple files");
    dialog.filter = QStringLiteral("All Files (*.*)|*.*|");
}

QString BadNameMessage(const QString& path) {
    return path +
           QStringLiteral("\r\rwas not added because it has bad characters in the filename.");
}
