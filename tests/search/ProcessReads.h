// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

// What the kernel tells of this process and its threads, for tests of the helper threads.

// The bytes that reads returned so far, by the kernel's count in `ioFile`; -1 where the kernel
// does not tell.
inline qint64 bytesReadAccordingTo(const char* ioFile) {
    QFile io(QString::fromLatin1(ioFile));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar: ");
    return at < 0 ? -1 : text.mid(at + 7).split('\n').value(0).toLongLong();
}

// What this process has read so far.
inline qint64 bytesReadByThisProcess() {
    return bytesReadAccordingTo("/proc/self/io");
}

// What the calling thread has read so far.
inline qint64 bytesReadByThisThread() {
    return bytesReadAccordingTo("/proc/thread-self/io");
}

// What the threads of this process with this name have read so far, together; -1 where the
// kernel does not tell.
inline qint64 bytesReadByThreadsNamed(const QByteArray& name) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    qint64 total = -1;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        const qint64 read =
            bytesReadAccordingTo(QFile::encodeName(tasks.filePath(task + "/io")).constData());
        if (read >= 0)
            total = std::max<qint64>(total, 0) + read;
    }
    return total;
}

// The threads this process runs now.
inline int threadsOfThisProcess() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// How many descriptors of this process have one of these files open now.
inline int descriptorsOn(const QStringList& paths) {
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (paths.contains(QFileInfo(fds.filePath(fd)).symLinkTarget()))
            ++count;
    return count;
}

// Takes the file's pages out of the page cache, so that its next read comes from the disk; false
// where the file system keeps its files in memory only.
inline bool dropFromCache(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    ::fdatasync(fd);
    const bool dropped = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return dropped;
}
