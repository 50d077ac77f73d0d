// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFileWriter.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Links a path may pass through before it counts as a loop, as the system counts them.
constexpr int LinkHops = 40;
constexpr int TemporaryNameAttempts = 100;
constexpr mode_t NewFileMode = 0666; // narrowed by the user's umask

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file that writing to `path` changes: a chain of symbolic links is followed to its end,
// which need not exist yet.
QByteArray resolveLinks(QByteArray path) {
    for (int hop = 0; hop < LinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n =
            ::readlink(path.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n < 0)
            throw PlatformError::fromErrno(errno);
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    throw PlatformError::fromErrno(ELOOP);
}

void fsyncFolder(const QByteArray& folder) {
    int fd = -1;
    do {
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ::fsync(fd); // makes the rename itself durable; a failure here loses nothing written
        ::close(fd);
    }
}

// Creates a new temporary file in the folder; the mode is narrowed by the umask as for any new
// file. Returns -1 with errno set when the folder takes none.
int createTemporary(const QByteArray& target, QByteArray& temporary) {
    const QByteArray folder = folderOf(target);
    // A hidden name beside the target, short enough for any file system's name limit.
    QByteArray base = target.mid(target.lastIndexOf('/') + 1).left(200);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = folder + "/." + base + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // A signal that interrupts the open (on a network or user-space file system) is no
        // failure of the folder: the open is made again.
        int fd = -1;
        do {
            fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        NewFileMode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

PlatformError creationError(int err) {
    // The folder the file should go to is missing.
    if (err == ENOENT)
        return {PlatformError::PathNotFound, PlatformError::describe(PlatformError::PathNotFound)};
    return PlatformError::fromErrno(err);
}

} // namespace

void AtomicFileWriter::checkTarget(const QString& path) {
    const QByteArray target = resolveLinks(openablePath(path));
    struct stat st {};
    if (::stat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw PlatformError::notAFile(st.st_mode);
        return;
    }
    if (errno != ENOENT)
        throw PlatformError::fromErrno(errno);
    // A new file: its folder has to be there.
    if (::stat(folderOf(target).constData(), &st) != 0)
        throw creationError(errno);
    if (!S_ISDIR(st.st_mode))
        throw creationError(ENOTDIR);
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : hold_(std::in_place) {
    target_ = resolveLinks(openablePath(path));
    struct stat old {};
    const bool exists = ::stat(target_.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw PlatformError::fromErrno(errno);
    if (exists && !S_ISREG(old.st_mode))
        throw PlatformError::notAFile(old.st_mode);

    fd_ = createTemporary(target_, temporary_);
    if (fd_ >= 0) {
        if (exists) {
            // The new file takes the old one's place with its owner and permissions; an owner
            // that may not be given stays the writer's.
            if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
                // not allowed for an ordinary user on another's file: keep ours
            }
            if (::fchmod(fd_, old.st_mode & 07777) != 0) {
                // a file system without permission bits: it has its own rule for new files
            }
        }
        return;
    }
    const int err = errno;
    temporary_.clear();
    const bool folderClosed = err == EACCES || err == EPERM || err == EROFS;
    if (!exists || !folderClosed)
        throw creationError(err);
    // The folder may not be written: replace the file's content in place, which needs only the
    // file's own permission. Nothing of it changes before commit(). A FIFO put there since the
    // test above is not waited for.
    do {
        fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw PlatformError::fromErrno(errno);
    struct stat now {};
    if (::fstat(fd_, &now) != 0 || !S_ISREG(now.st_mode)) {
        const mode_t mode = now.st_mode;
        closeDescriptor();
        throw PlatformError::notAFile(mode);
    }
    inPlace_ = true;
    oldSize_ = now.st_size;
}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::closeDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void AtomicFileWriter::discard() {
    closeDescriptor();
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    inPlaceContent_.clear();
    hold_.reset(); // a signal that came meanwhile is acted on now
}

namespace {

// Writes all of the bytes; fails with the errno of the first write that fails.
void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw PlatformError::fromErrno(errno);
        }
        if (n == 0)
            throw PlatformError::fromErrno(ENOSPC);
        data += n;
        size -= static_cast<size_t>(n);
    }
}

} // namespace

void AtomicFileWriter::write(const char* data, size_t size) {
    if (fd_ < 0)
        throw PlatformError::fromErrno(EBADF);
    if (inPlace_) {
        inPlaceContent_.append(data, static_cast<qsizetype>(size));
        return;
    }
    try {
        writeAll(fd_, data, size);
    } catch (...) {
        discard(); // a write that failed is not tried again
        throw;
    }
}

namespace {

// Reserves room for the first `size` bytes of the file without changing its size, so that a
// write cut short leaves no bytes that were in neither the old nor the new content. Where the file
// system reserves nothing, its free room is asked for instead. Fails with the errno.
void reserveRoom(int fd, off_t size, off_t oldSize) {
    // A reservation that keeps the size is not held against the process's file size limit,
    // which would stop the write half-way: it is asked first.
    struct rlimit sizeLimit {};
    if (size > oldSize && ::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 &&
        sizeLimit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(size) > sizeLimit.rlim_cur)
        throw PlatformError::fromErrno(EFBIG);
    int err = 0;
    while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        err = errno;
        if (err != EINTR)
            break;
        err = 0;
    }
    if (err == 0)
        return;
    if (err != EOPNOTSUPP && err != ENOSYS)
        throw PlatformError::fromErrno(err);
    if (size <= oldSize)
        return; // the old file's own blocks take the new content
    struct statvfs room {};
    int asked = 0;
    do {
        asked = ::fstatvfs(fd, &room);
    } while (asked != 0 && errno == EINTR);
    if (asked != 0)
        return; // nothing tells the room: the write itself finds out
    const auto free = static_cast<unsigned long long>(room.f_bavail) * room.f_frsize;
    if (free < static_cast<unsigned long long>(size - oldSize))
        throw PlatformError::fromErrno(ENOSPC);
}

} // namespace

void AtomicFileWriter::writeInPlace() {
    const auto size = static_cast<off_t>(inPlaceContent_.size());
    // The whole size is reserved before the first byte of the old content is overwritten: a
    // disk without room for it fails here, with the old file untouched.
    if (size > 0) {
        try {
            reserveRoom(fd_, size, oldSize_);
        } catch (...) {
            // A reservation that failed half-way may have changed the file's size (a file system
            // that fills the room with zeros in its stead): the old content ends where it ended.
            struct stat now {};
            if (::fstat(fd_, &now) == 0 && now.st_size != oldSize_ &&
                ::ftruncate(fd_, oldSize_) != 0) {
                // the file keeps its old content in front of what could not be taken back
            }
            throw;
        }
    }
    writeAll(fd_, inPlaceContent_.constData(), static_cast<size_t>(size));
    if (::ftruncate(fd_, size) != 0)
        throw PlatformError::fromErrno(errno);
}

void AtomicFileWriter::commit() {
    if (fd_ < 0)
        throw PlatformError::fromErrno(EBADF);
    if (inPlace_) {
        try {
            writeInPlace();
        } catch (...) {
            discard();
            throw;
        }
    }
    // Some file systems report a full disk only when the data reaches the disk or the file is
    // closed; either failure keeps the old file (written in place, the new content is there
    // already). The rename comes only once the data is on the disk, so that a power cut leaves
    // the old file or the new one, never an empty one.
    int synced = 0;
    do {
        synced = ::fsync(fd_);
    } while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL && errno != EROFS) {
        const int err = errno;
        discard();
        throw PlatformError::fromErrno(err);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        const int err = errno;
        discard();
        throw PlatformError::fromErrno(err);
    }
    if (!inPlace_) {
        if (::rename(temporary_.constData(), target_.constData()) != 0) {
            const int err = errno;
            discard();
            throw PlatformError::fromErrno(err);
        }
        temporary_.clear();
        fsyncFolder(folderOf(target_));
    }
    discard(); // ends the hold: the file is whole
}
