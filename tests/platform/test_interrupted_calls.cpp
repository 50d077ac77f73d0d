// SPDX-License-Identifier: GPL-3.0-or-later
// A call that a signal interrupts (EINTR) is made again, never reported as a failure: while a
// test arms the interruptions, every other open, read, write and fsync of the test's thread fails
// so, as it does when a signal handler runs on a slow file system (NFS, FUSE) or a terminal.
#include "platform/AtomicFileWriter.h"
#include "platform/ReadableFile.h"
#include "search/FileSearcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

thread_local bool interrupting = false;
thread_local bool interruptNext = false;

// Whether this call is the one interrupted: the first of each pair while armed.
bool interruptedNow() {
    if (!interrupting)
        return false;
    interruptNext = !interruptNext;
    if (!interruptNext)
        return false;
    errno = EINTR;
    return true;
}

// Arms the interruptions for its lifetime.
struct Interruptions {
    Interruptions() {
        interrupting = true;
        interruptNext = false;
    }
    ~Interruptions() { interrupting = false; }
    Interruptions(const Interruptions&) = delete;
    Interruptions& operator=(const Interruptions&) = delete;
};

int openInterruptibly(const char* path, int flags, va_list rest) {
    const bool takesMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = takesMode ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    if (interruptedNow())
        return -1;
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// The program's own calls come here before the C library's.
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    if (interruptedNow())
        return -1;
    return ::syscall(SYS_read, fd, buffer, size);
}
extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (interruptedNow())
        return -1;
    return ::syscall(SYS_write, fd, buffer, size);
}
extern "C" int fsync(int fd) {
    if (interruptedNow())
        return -1;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = openInterruptibly(path, flags, rest);
    va_end(rest);
    return fd;
}
extern "C" int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = openInterruptibly(path, flags, rest);
    va_end(rest);
    return fd;
}

class TestInterruptedCalls : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A file read in many pieces, each read interrupted once, arrives whole, and the search
    // finds the phrase at its end.
    void interruptedReadsGoOn() {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        const QByteArray bytes = QByteArray(3 * FileSearcher::ReadSize, 'x') + "the needle";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        const Interruptions interruptions;
        QByteArray read;
        {
            ReadableFile file(path);
            QByteArray buffer(4096, '\0');
            while (const size_t n = file.read(buffer.data(), size_t(buffer.size())))
                read += buffer.first(qsizetype(n));
        }
        QCOMPARE(read.size(), bytes.size());
        QVERIFY(read == bytes);
        FileSearcher searcher(CodePage::named("UTF-8"));
        QVERIFY(searcher.contains(path, QStringLiteral("NEEDLE"), false));
    }

    // A file written with every open, write and flush to the disk interrupted once is written
    // whole.
    void interruptedWritesGoOn() {
        QTemporaryDir dir;
        const QString path = dir.filePath("saved.txt");
        const QByteArray bytes = QByteArray(100000, 'y') + "end";
        {
            const Interruptions interruptions;
            AtomicFileWriter writer(path);
            writer.write(bytes.constData(), size_t(bytes.size()));
            writer.commit();
        }
        QVERIFY(contentOf(path) == bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"saved.txt"});
    }
};

QTEST_GUILESS_MAIN(TestInterruptedCalls)
#include "test_interrupted_calls.moc"
