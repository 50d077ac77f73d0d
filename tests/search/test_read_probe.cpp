// SPDX-License-Identifier: GPL-3.0-or-later
// The judges learn whether the disk is read from a file's first read itself: that read gives the
// file's bytes as any read does, whether they were in memory or not, and tells which it was.
#include "ProcessReads.h"
#include "platform/ReadableFile.h"

#include <QTemporaryDir>
#include <QTest>

class TestReadProbe : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void firstReadTellsWhetherItWasOnDisk_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("cold");
        // One short read, and a file longer than a read, whose first piece alone is asked.
        for (const qsizetype size : {qsizetype(10), qsizetype(300 * 1024)}) {
            QTest::addRow("%lld bytes, in memory", qlonglong(size)) << size << false;
            QTest::addRow("%lld bytes, on the disk", qlonglong(size)) << size << true;
        }
    }

    void firstReadTellsWhetherItWasOnDisk() {
        QFETCH(qsizetype, size);
        QFETCH(bool, cold);
        // A temporary folder under the build's, not /tmp, which may keep its files in memory.
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/probe-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        const auto write = [](const QString& at, const QByteArray& content) {
            QFile f(at);
            return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
        };
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        QVERIFY(write(path, bytes));
        if (cold) {
            // Whether this file system can tell is asked of another file: asking may start
            // reading the one asked about.
            const QString canary = dir.filePath(QStringLiteral("canary.txt"));
            QVERIFY(write(canary, bytes));
            QVERIFY(dropFromCache(canary) && dropFromCache(path));
            if (!ReadableFile(canary).startIsOnDisk())
                QSKIP("this file system keeps its files in memory, or cannot tell");
        }

        ReadableFile file(path);
        file.askWhetherNextReadIsOnDisk();
        QByteArray read;
        QByteArray buffer(128 * 1024, '\0');
        while (const size_t n = file.read(buffer.data(), size_t(buffer.size())))
            read += buffer.first(qsizetype(n));
        QVERIFY(read == bytes);
        QCOMPARE(file.nextReadWasOnDisk(), cold);

        // Unasked, a read tells nothing.
        ReadableFile unasked(path);
        QVERIFY(unasked.read(buffer.data(), 1) == 1);
        QVERIFY(!unasked.nextReadWasOnDisk());
    }
};

QTEST_GUILESS_MAIN(TestReadProbe)
#include "test_read_probe.moc"
