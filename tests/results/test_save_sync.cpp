// SPDX-License-Identifier: GPL-3.0-or-later
// A save puts its new content in the old file's place only once the content is on the disk, and
// a disk that fails to take it is reported once, with the old file whole. fsync is wrapped at
// link time (--wrap=fsync): every call of the program's code comes here first, is recorded and
// fails when a test says so.
#include "SaveTarget.h"

#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" int __real_fsync(int fd);

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What a call of fsync met: the descriptor's file and its content then, and the target's.
struct SyncCall {
    ino_t inode = 0;
    QByteArray content;
    ino_t targetInode = 0;
    QByteArray targetContent;
};

struct SyncDouble {
    QString target;
    int failWith = 0;
    std::vector<SyncCall> calls;
};
SyncDouble syncDouble;

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

extern "C" int __wrap_fsync(int fd) {
    SyncCall call;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        call.inode = st.st_ino;
        call.content = contentOf(QStringLiteral("/proc/self/fd/%1").arg(fd));
    }
    call.targetInode = inodeOf(syncDouble.target);
    call.targetContent = contentOf(syncDouble.target);
    syncDouble.calls.push_back(call);
    if (syncDouble.failWith != 0) {
        errno = syncDouble.failWith;
        return -1;
    }
    return __real_fsync(fd);
}

class TestSaveSync : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { syncDouble = SyncDouble{}; }

    void paths_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("beside the old file") << false;
        QTest::newRow("in place") << true;
    }

    // The new content is flushed to the disk while the old file still holds the old one.
    void newContentIsOnTheDiskBeforeItTakesThePlace_data() { paths_data(); }
    void newContentIsOnTheDiskBeforeItTakesThePlace() {
        QFETCH(bool, inPlace);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        SaveTarget target(inPlace);
        target.put("the old list\r\n");
        syncDouble.target = target.path;

        target.save(h);

        QCOMPARE(h.fakes.boxes.texts().filter(QStringLiteral("at line")), QStringList());
        QCOMPARE(contentOf(target.path), QByteArray("/a\n/b\n"));
        bool synced = false;
        for (const SyncCall& call : syncDouble.calls) {
            if (inPlace)
                synced |= call.inode == call.targetInode && call.targetContent == "/a\n/b\n";
            else
                synced |= call.content == "/a\n/b\n" && call.inode != call.targetInode &&
                          call.targetContent == "the old list\r\n";
        }
        QVERIFY(synced);
    }

    // A disk that fails to take the data is reported once; the old file stays whole where the
    // new one was to take its place, and no temporary file is left.
    void failedSyncIsReportedOnce_data() { paths_data(); }
    void failedSyncIsReportedOnce() {
        QFETCH(bool, inPlace);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        SaveTarget target(inPlace);
        target.put("the old list\r\n");
        syncDouble.target = target.path;
        syncDouble.failWith = EIO;

        target.save(h);

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("Device I/O error\r\n")),
                 qPrintable(reports[0]));
        QVERIFY(reports[0].contains(QStringLiteral("PushButton2_Click at line 140")));
        if (!inPlace)
            QCOMPARE(contentOf(target.path), QByteArray("the old list\r\n"));
        QCOMPARE(target.names(), QStringList({"results.txt"}));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }
};

QTEST_MAIN(TestSaveSync)
#include "test_save_sync.moc"
