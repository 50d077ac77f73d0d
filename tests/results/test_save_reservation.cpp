// SPDX-License-Identifier: GPL-3.0-or-later
// A save written in place (its folder may not be written) first reserves room for the new
// content, so that a full disk fails before the old content is touched. fallocate and fstatvfs
// are wrapped at link time (--wrap): a test makes the file system say that it reserves nothing,
// that it has little room, or that a reservation failed after it had lengthened the file.
#include "SaveTarget.h"

#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

extern "C" int __real_fallocate(int fd, int mode, off_t offset, off_t length);
extern "C" int __real_fstatvfs(int fd, struct statvfs* buf);

namespace {

enum class Reservation {
    Real,
    NotSupported,               // EOPNOTSUPP, as NFS before 4.2 and many FUSE file systems
    LengthensThenRunsOutOfRoom, // ENOSPC after the file grew half-way, filled with zeros
};

struct FileSystemDouble {
    Reservation reservation = Reservation::Real;
    unsigned long long freeBytes = 0; // told by fstatvfs when not 0
    int reservations = 0;
};
FileSystemDouble fileSystem;

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A results list whose saved file is about 100 KB, far more than the old file's 14 bytes.
QStringList manyRows() {
    QStringList rows;
    for (int k = 0; k < 2000; ++k)
        rows << QStringLiteral("/home/user/results/row-%1-with-a-longer-name.txt").arg(k);
    return rows;
}

QByteArray savedForm(const QStringList& rows) {
    QByteArray bytes;
    for (const QString& row : rows)
        bytes += row.toUtf8() + "\n";
    return bytes;
}

} // namespace

extern "C" int __wrap_fallocate(int fd, int mode, off_t offset, off_t length) {
    ++fileSystem.reservations;
    switch (fileSystem.reservation) {
    case Reservation::Real:
        return __real_fallocate(fd, mode, offset, length);
    case Reservation::NotSupported:
        errno = EOPNOTSUPP;
        return -1;
    case Reservation::LengthensThenRunsOutOfRoom:
        if (::ftruncate(fd, offset + length / 2) != 0)
            return -1;
        errno = ENOSPC;
        return -1;
    }
    return -1;
}

extern "C" int __wrap_fstatvfs(int fd, struct statvfs* buf) {
    const int result = __real_fstatvfs(fd, buf);
    if (result == 0 && fileSystem.freeBytes != 0)
        buf->f_bavail = fileSystem.freeBytes / buf->f_frsize;
    return result;
}

class TestSaveReservation : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { fileSystem = FileSystemDouble{}; }

    // A file system that reserves nothing but has room: the save writes the new content.
    void saveWhereNothingCanBeReservedWritesTheNewContent() {
        FormHarness h;
        Form1& f = h.load();
        const QStringList rows = manyRows();
        f.ListView2->items().appendBatch(rows);
        SaveTarget target(/*inPlace=*/true);
        target.put("the old list\r\n");
        fileSystem.reservation = Reservation::NotSupported;

        target.save(h);

        QCOMPARE(h.fakes.boxes.texts().filter(QStringLiteral("at line")), QStringList());
        QVERIFY(fileSystem.reservations > 0);
        QCOMPARE(contentOf(target.path), savedForm(rows));
        QCOMPARE(target.names(), QStringList({"results.txt"}));
    }

    // Reserving fails for want of room (told before a byte is written, or after the file system
    // had lengthened the file half-way): "Disk full" once, and the old file exactly as it was,
    // no byte of zeros after it.
    void refusedReservationKeepsTheOldFileExactly_data() {
        QTest::addColumn<int>("reservation");
        QTest::addColumn<unsigned long long>("freeBytes");
        QTest::newRow("nothing reserved and too little room")
            << int(Reservation::NotSupported) << 4096ULL;
        QTest::newRow("reservation lengthened the file, then ran out of room")
            << int(Reservation::LengthensThenRunsOutOfRoom) << 0ULL;
    }
    void refusedReservationKeepsTheOldFileExactly() {
        QFETCH(int, reservation);
        QFETCH(unsigned long long, freeBytes);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(manyRows());
        SaveTarget target(/*inPlace=*/true);
        const QByteArray old = "the old list\r\n";
        target.put(old);
        fileSystem.reservation = Reservation(reservation);
        fileSystem.freeBytes = freeBytes;

        target.save(h);

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("Disk full\r\n")), qPrintable(reports[0]));
        QCOMPARE(contentOf(target.path), old);
        QCOMPARE(target.names(), QStringList({"results.txt"}));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }
};

QTEST_MAIN(TestSaveReservation)
#include "test_save_reservation.moc"
