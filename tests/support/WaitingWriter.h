// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

// Another program's writer on a FIFO, as `echo record > fifo` is: it waits in open() until a
// reader opens the FIFO, then writes its record. Whoever opens the FIFO and closes it again
// without reading releases it early and loses the record (or kills the writer with SIGPIPE).
class WaitingWriter {
  public:
    WaitingWriter(const QString& fifo, const QByteArray& record) : fifo_(fifo) {
        process_.start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$0\""), fifo,
                        QString::fromUtf8(record)});
        process_.waitForStarted();
    }
    ~WaitingWriter() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    // Where the kernel says the writer waits; empty when it says nothing.
    QByteArray waitsIn() const {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(process_.processId()));
        return wchan.open(QIODevice::ReadOnly) ? wchan.readAll().trimmed() : QByteArray();
    }
    // Whether the writer is still waiting in open() for a reader.
    bool waitsForAReader() const {
        return process_.state() == QProcess::Running && waitsIn() == "wait_for_partner";
    }
    // Waits until the writer has come to wait for a reader.
    bool cameToWait() const {
        const QDeadlineTimer deadline(10'000);
        while (!deadline.hasExpired()) {
            if (waitsForAReader())
                return true;
            QThread::msleep(5);
        }
        return false;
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
        endedWell = process_.waitForFinished(10'000) &&
                    process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
        return got;
    }

  private:
    QString fifo_;
    QProcess process_;
};
