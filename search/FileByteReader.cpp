/*
 * Opens a path read-only and, through fstat, admits only a regular file, recording its size and
 * hinting sequential access for files of 1 MiB or more where the system offers it. Open and read
 * retry when a signal interrupts them; any other failure throws a PlatformError, and the
 * descriptor is closed on each throw after a successful open and by the destructor.
 */
#include "search/FileByteReader.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large files are read front to back once; small ones are not worth the extra call.
constexpr uint64_t SequentialHintSize = 1 << 20;

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

} // namespace

FileByteReader::FileByteReader(const QString& path) {
    if (path.isEmpty())
        throw PlatformError(PlatformError::BadFileName,
                            PlatformError::describe(PlatformError::BadFileName));
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting forever; it changes
    // nothing for regular files, the only ones read further.
    do {
        fd_ = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw PlatformError::fromErrno(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        // errno is saved first, since close may overwrite it.
        const int err = errno;
        ::close(fd_);
        throw PlatformError::fromErrno(err);
    }
    // Refused before any read: a folder, pipe or device fails here, its kind named in the message.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw PlatformError(PlatformError::PathFileAccessError,
                            PlatformError::describe(PlatformError::PathFileAccessError) +
                                QStringLiteral(" (") + kindOf(st.st_mode) +
                                QStringLiteral(", not a file)"));
    }
    size_ = static_cast<uint64_t>(st.st_size);
#ifdef POSIX_FADV_SEQUENTIAL
    // The hint's result is ignored: it only advises the system.
    if (size_ >= SequentialHintSize)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

FileByteReader::~FileByteReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

size_t FileByteReader::read(char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, capacity);
        // Zero is the end of the file; a short read is returned as it is.
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            throw PlatformError::fromErrno(errno);
    }
}
