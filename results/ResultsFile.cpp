#include "results/ResultsFile.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr qsizetype kBufferLimit = 64 * 1024;
constexpr mode_t kNewFileMode = 0666; // narrowed by the user's umask
} // namespace

ResultsFile::ResultsFile(const QString& path, CodePage codePage) : codePage_(std::move(codePage)) {
    fd_ = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                 kNewFileMode);
    if (fd_ < 0)
        throw PlatformError::fromErrno(errno);
    buffer_.reserve(kBufferLimit + 4096);
}

ResultsFile::~ResultsFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

void ResultsFile::fail(int err) {
    failed_ = true;
    buffer_.clear();
    throw PlatformError::fromErrno(err);
}

void ResultsFile::writeLine(QStringView text) {
    if (failed_ || fd_ < 0)
        return;
    buffer_ += codePage_.encode(text);
    buffer_ += "\r\n";
    if (buffer_.size() >= kBufferLimit)
        flushBuffer();
}

void ResultsFile::flushBuffer() {
    const char* data = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0)
            fail(ENOSPC);
        data += n;
        left -= n;
    }
    buffer_.clear();
}

void ResultsFile::close() {
    if (fd_ < 0)
        return;
    if (!failed_) {
        try {
            flushBuffer();
        } catch (...) {
            ::close(fd_);
            fd_ = -1;
            throw;
        }
    }
    const int fd = fd_;
    fd_ = -1;
    // Some file systems report a full disk only when the file is closed.
    if (::close(fd) != 0 && !failed_)
        fail(errno);
}
