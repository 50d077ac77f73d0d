// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program's writer on a FIFO, as `echo record > fifo` is: it waits in open() until a
// reader opens the FIFO, then writes its record. Whoever opens the FIFO and closes it again
// without reading releases it early and loses the record (or kills the writer with SIGPIPE).
// It is started with posix_spawn rather than fork, which ThreadSanitizer refuses in a process
// that runs threads.
class WaitingWriter {
  public:
    WaitingWriter(const QString& fifo, const QByteArray& record) : fifo_(fifo) {
        const QByteArray path = QFile::encodeName(fifo);
        const char* argv[] = {
            "sh",   "-c", "printf '%s' \"$1\" > \"$0\"", path.constData(), record.constData(),
            nullptr};
        if (::posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv),
                          environ) != 0)
            pid_ = -1;
    }
    ~WaitingWriter() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    // Where the kernel says the writer waits: "0" while it runs, empty where it does not say.
    QByteArray waitsIn() const {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid_));
        return wchan.open(QIODevice::ReadOnly) ? wchan.readAll().trimmed() : QByteArray();
    }
    // Whether the writer is still waiting in open() for a reader. Where the kernel does not say
    // where a process waits, a writer that still runs a while later waits: released, it would
    // have written its few bytes and ended (or been killed by SIGPIPE).
    bool waitsForAReader() const {
        if (!kernelTells_) {
            QThread::msleep(SettleMs);
            return alive();
        }
        return alive() && waitsIn() == "wait_for_partner";
    }
    // Waits until the writer has come to wait for a reader.
    bool cameToWait() {
        const QDeadlineTimer deadline(2'000);
        while (!deadline.hasExpired() && alive()) {
            if (waitsIn() == "wait_for_partner") {
                kernelTells_ = true;
                return true;
            }
            QThread::msleep(5);
        }
        // A kernel that never says where a process waits: the writer, still running, waits.
        return alive();
    }
    // Reads the FIFO as a later reader would; what the writer delivered, and whether it then
    // ended well.
    QByteArray readRecord(bool& endedWell) {
        QByteArray got;
        const int fd = ::open(QFile::encodeName(fifo_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char buffer[256];
            ssize_t n = 0;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                got.append(buffer, n);
            ::close(fd);
        }
        int status = 0;
        endedWell = pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
        pid_ = -1;
        return got;
    }

  private:
    static constexpr int SettleMs = 300;

    // Whether the writer has not ended (a zombie has).
    bool alive() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid_));
        if (pid_ <= 0 || !stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(')'); // the state follows the command's name
        return name > 0 && line.size() > name + 2 && line[name + 2] != 'Z';
    }

    QString fifo_;
    pid_t pid_ = -1;
    bool kernelTells_ = false;
};
