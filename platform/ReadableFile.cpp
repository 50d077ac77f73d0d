// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadableFile.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>

namespace {

// Large files are read front to back once; small ones are not worth the extra call.
constexpr uint64_t SequentialHintSize = 1 << 20;

FileVersion versionOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev),
            static_cast<uint64_t>(st.st_ino),
            static_cast<uint64_t>(st.st_size),
            {int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)},
            {int64_t(st.st_ctim.tv_sec), int64_t(st.st_ctim.tv_nsec)}};
}

} // namespace

std::optional<FileVersion> fileVersionOf(const QString& path) {
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    return versionOf(st);
}

ReadableFile::ReadableFile(const QString& path) {
    const QByteArray native = openablePath(path);
    requireRegularFile(native);
    // O_NONBLOCK keeps a FIFO swapped in after that look from holding the open for ever; it
    // changes nothing for regular files, the only ones read further.
    do {
        fd_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw PlatformError::fromErrno(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        ::close(fd_);
        throw PlatformError::fromErrno(err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw PlatformError::notAFile(st.st_mode);
    }
    version_ = versionOf(st);
#ifdef POSIX_FADV_SEQUENTIAL
    if (version_.size >= SequentialHintSize)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

void ReadableFile::willRead() {
#ifdef POSIX_FADV_WILLNEED
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_WILLNEED);
#endif
}

bool ReadableFile::startIsOnDisk() {
#ifdef RWF_NOWAIT
    char byte = 0;
    iovec one{&byte, 1};
    // A read that may not wait fails at once when the data is still on the disk.
    return ::preadv2(fd_, &one, 1, 0, RWF_NOWAIT) < 0 && errno == EAGAIN;
#else
    return false;
#endif
}

size_t ReadableFile::read(char* buffer, size_t capacity) {
#ifdef RWF_NOWAIT
    if (std::exchange(probeNextRead_, false)) {
        iovec piece{buffer, capacity};
        // At the reading position (-1), like read; a short count is what memory held.
        const ssize_t n = ::preadv2(fd_, &piece, 1, -1, RWF_NOWAIT);
        if (n >= 0)
            return static_cast<size_t>(n);
        // Any other failure (a file system that cannot be asked so) is the plain read's to meet.
        nextReadWasOnDisk_ = errno == EAGAIN;
    }
#endif
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, capacity);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            throw PlatformError::fromErrno(errno);
    }
}

int64_t ReadableFile::seek(int64_t offset, int whence) {
    return static_cast<int64_t>(::lseek(fd_, static_cast<off_t>(offset), whence));
}
