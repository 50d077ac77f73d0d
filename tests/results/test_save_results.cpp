// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveTarget.h"
#include "filelist/OrdinaryUser.h"
#include "platform/TerminationHold.h"
#include "support/FormHarness.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The names in a folder, hidden ones included: a save leaves no temporary file behind.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// While this lives, a file of the process cannot grow beyond `bytes`: a write past it fails
// as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// While this lives, a small file system of its own is mounted on the folder (where the system
// lets this process mount one: root with the right to), so that it fills up as a disk does.
class SmallFileSystem {
  public:
    SmallFileSystem(const QString& folder, int kilobytes) : folder_(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

  private:
    QByteArray folder_;
    bool mounted_ = false;
};

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestSaveResults : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row in the code page, LF after every line, no byte-order mark; a name typed without
    // an extension is used as typed.
    void savedBytes_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two rows") << QByteArray("UTF-8")
                                  << QStringList{QStringLiteral("/home/u/a.txt"),
                                                 QStringLiteral("/home/u/b c.txt")}
                                  << QByteArray("/home/u/a.txt\n/home/u/b c.txt\n");
        QTest::newRow("none") << QByteArray("UTF-8") << QStringList() << QByteArray();
        QTest::newRow("single-byte code page")
            << QByteArray("windows-1252") << QStringList{QStringLiteral("/d/\u00dcber \u20ac.txt")}
            << QByteArray("/d/\xdc"
                          "ber \x80.txt\n");
        QTest::newRow("UTF-8") << QByteArray("UTF-8")
                               << QStringList{QStringLiteral("/d/\u00dcber \u20ac.txt")}
                               << QByteArray("/d/\xc3\x9c"
                                             "ber \xe2\x82\xac.txt\n");
    }
    void savedBytes() {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, bytes);
        FormHarness h(codePage);
        Form1& f = h.load();
        f.ListView2->items().appendBatch(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results"));
        h.fakes.dialogs.saveAnswers.push_back(path);
        bool busyWhileWriting = rows.isEmpty();
        // The rows are gathered with yields, and the signals are held only while the file is
        // written, with no yield: never over what a yield runs (a search, a close).
        bool signalsHeldAtAYield = false;
        h.fakes.loop.onYield = [&](int) {
            busyWhileWriting = f.pointer().busy();
            signalsHeldAtAYield |= TerminationHold::inForce();
        };

        f.PushButton2->click();

        QCOMPARE(contentOf(path), bytes);
        QVERIFY(!QFile::exists(path + QStringLiteral(".txt")));
        QCOMPARE(h.fakes.loop.yields, int(rows.size()));
        QVERIFY(busyWhileWriting);
        QVERIFY(!signalsHeldAtAYield);
        QVERIFY(!TerminationHold::inForce());
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
        QVERIFY(h.fakes.boxes.shown.empty());

        const FakeFileDialogs::Opened& dialog = h.fakes.dialogs.opened.at(0);
        QCOMPARE(dialog.kind, QStringLiteral("save"));
        QCOMPARE(dialog.title, QStringLiteral("Save"));
        QCOMPARE(dialog.filters.size(), size_t(2));
        QCOMPARE(dialog.filters[0].pattern, QStringLiteral("*.txt"));
        QCOMPARE(dialog.filters[1].description, QStringLiteral("All Files (*.*)"));
        QCOMPARE(f.CommonDialog1.flags, 2621953L);
    }

    void cancelWritesAndAsksNothing() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().append(QStringLiteral("/a"));
        f.CommonDialog1.fileName = QStringLiteral("/left/from/an/earlier/use");
        f.PushButton2->click();
        QVERIFY(f.CommonDialog1.fileName.isEmpty());
        QVERIFY(h.fakes.boxes.shown.empty());
        QCOMPARE(h.fakes.loop.yields, 0);
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    void existingFileIsReplacedOnlyOnYes_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes replaces the whole file") << true;
        QTest::newRow("No keeps it") << false;
    }
    void existingFileIsReplacedOnlyOnYes() {
        QFETCH(bool, yes);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().append(QStringLiteral("/new"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        writeFile(path, "an old file that is longer than the new one\r\n");
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(yes ? MsgAnswer::Yes : MsgAnswer::No);

        f.PushButton2->click();

        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
        const ShownBox& question = h.fakes.boxes.shown[0];
        QCOMPARE(question.text, QStringLiteral("Are you sure you wish to overwrite ") + path +
                                    QStringLiteral(" ?"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.icon, MsgIcon::None);
        QCOMPARE(question.caption, QStringLiteral("Vantorel"));
        QCOMPARE(contentOf(path),
                 yes ? QByteArray("/new\n")
                     : QByteArray("an old file that is longer than the new one\r\n"));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    // A file that cannot be created is reported once, at the open, and no row is tried.
    void uncreatableFileIsReportedOnce_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("description");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("missing/out.txt") << QStringLiteral("Path not found\r\n");
        QTest::newRow("name of a folder")
            << QStringLiteral("folder")
            << QStringLiteral("Path/File access error (a folder, not a file)\r\n");
        // Opening a FIFO for writing would wait for a reader for ever.
        QTest::newRow("FIFO nobody reads")
            << QStringLiteral("fifo")
            << QStringLiteral("Path/File access error (a pipe, not a file)\r\n");
        QTest::newRow("device") << QStringLiteral("/dev/full")
                                << QStringLiteral(
                                       "Path/File access error (a device, not a file)\r\n");
    }
    void uncreatableFileIsReportedOnce() {
        QFETCH(QString, relative);
        QFETCH(QString, description);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(
            {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
        const QString path = QDir(dir.path()).filePath(relative);
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes); // asked only for what exists

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.PushButton2_Click at line 130")));
        QVERIFY(reports[0].startsWith(description));
        QCOMPARE(h.fakes.loop.yields, 0);
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(namesIn(dir.path()), QStringList({"fifo", "folder"}));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    // A full disk is reported, never passed over as a finished save, and the file that was there
    // stays whole: the new content replaces it only once all of it is written.
    void failedSaveKeepsTheOldFile() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(
            {QStringLiteral("/a/first/result"), QStringLiteral("/b/second")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.txt"));
        writeFile(path, "the old list\r\n");
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes);
        {
            FileSizeLimit full(8);
            f.PushButton2->click();
        }
        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("Disk full\r\n")), qPrintable(reports[0]));
        QCOMPARE(contentOf(path), QByteArray("the old list\r\n"));
        QCOMPARE(namesIn(dir.path()), QStringList({"results.txt"}));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    // A disk that fills up during a long save is reported once, and the old file stays whole,
    // whether the new file was to take its place or, in a folder that may not be written, to be
    // written in place; no temporary file is left.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("smallFileSystem");
        for (const bool inPlace : {false, true})
            for (const bool small : {false, true})
                QTest::addRow("%s, %s", inPlace ? "in place" : "beside it",
                              small ? "small file system" : "file size limit")
                    << inPlace << small;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(bool, inPlace);
        QFETCH(bool, smallFileSystem);
        FormHarness h;
        Form1& f = h.load();
        QStringList rows;
        for (int k = 0; k < 2000; ++k)
            rows << QStringLiteral("/home/user/results/row-%1-with-a-longer-name.txt").arg(k);
        f.ListView2->items().appendBatch(rows);
        SaveTarget target(inPlace);
        std::optional<SmallFileSystem> disk;
        if (smallFileSystem) {
            disk.emplace(target.folder, 64); // less than the new content's 100 KB
            if (!disk->mounted())
                QSKIP("this process may not mount a file system");
        }
        const QByteArray old = "the old list\r\n";
        target.put(old);
        {
            std::optional<FileSizeLimit> full;
            if (!smallFileSystem)
                full.emplace(16 * 1024);
            target.save(h);
        }

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("Disk full\r\n")), qPrintable(reports[0]));
        QCOMPARE(contentOf(target.path), old);
        QCOMPARE(target.names(), QStringList({"results.txt"}));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    // A row that holds a line break would be two lines in the file, and a list loaded from it
    // would name another file: the save refuses it before writing anything, naming it as it is
    // seen; once it is removed, the save goes through. The list keeps its text.
    void rowWithALineBreakIsRefused_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("named");
        QTest::newRow("line feed")
            << QStringLiteral("/x/a\nb.txt") << QString::fromUtf16(u"/x/a\u240Ab.txt");
        QTest::newRow("carriage return")
            << QStringLiteral("/x/c\rd.txt") << QString::fromUtf16(u"/x/c\u240Dd.txt");
    }
    void rowWithALineBreakIsRefused() {
        QFETCH(QString, row);
        QFETCH(QString, named);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch({QStringLiteral("/first"), row,
                                          QStringLiteral("/y/e\nf.txt"), QStringLiteral("/last")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.txt"));
        writeFile(path, "the old list\r\n");
        h.fakes.dialogs.saveAnswers = {path, path};
        h.fakes.boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("Bad file name or number (a line break in ") + named + ")");
        QVERIFY(reports[0].contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.PushButton2_Click at line 130")));
        QCOMPARE(h.fakes.loop.yields, 0);
        QCOMPARE(contentOf(path), QByteArray("the old list\r\n"));
        QCOMPARE(namesIn(dir.path()), QStringList({"results.txt"}));
        QCOMPARE(f.ListView2->items().text(2), row);

        f.ListView2->items().removeBatch({2, 3});
        f.PushButton2->click();
        QCOMPARE(h.fakes.boxes.texts().filter(QStringLiteral("at line")).size(), 1);
        QCOMPARE(contentOf(path), QByteArray("/first\n/last\n"));
    }

    // A row with a line break that comes in while the save yields ends the save with the old
    // file whole.
    void lineBreakArrivingDuringTheSaveKeepsTheOldFile() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(
            {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.txt"));
        writeFile(path, "the old list\r\n");
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes);
        h.fakes.loop.onYield = [&](int n) {
            if (n == 2)
                f.ListView2->items().setText(3, QStringLiteral("/c\nd"));
        };

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith(QStringLiteral("Bad file name or number (")));
        QVERIFY(reports[0].contains(QStringLiteral("at line 136")));
        QCOMPARE(contentOf(path), QByteArray("the old list\r\n"));
        QCOMPARE(namesIn(dir.path()), QStringList({"results.txt"}));
    }

    // What the target is stays what it was: its permission bits, a link that stays a link to
    // the file it names, and a file in a folder that may not be written, which is then written
    // in place.
    void targetKeepsWhatItIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("permission bits") << QStringLiteral("mode");
        QTest::newRow("symbolic link") << QStringLiteral("link");
        QTest::newRow("dangling link") << QStringLiteral("dangling");
        QTest::newRow("folder that may not be written") << QStringLiteral("closed");
    }
    void targetKeepsWhatItIs() {
        QFETCH(QString, kind);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch({QStringLiteral("/new")});
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString sub = dir.filePath(QStringLiteral("sub"));
        const QString real = sub + QStringLiteral("/real.txt");
        QString chosen = real;
        if (kind != QStringLiteral("dangling"))
            writeFile(real, "old content\r\n");
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
        if (kind == QStringLiteral("mode"))
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0640), 0);
        if (kind == QStringLiteral("link") || kind == QStringLiteral("dangling")) {
            chosen = sub + QStringLiteral("/link.txt");
            QVERIFY(QFile::link(QStringLiteral("real.txt"), chosen));
        }
        if (kind == QStringLiteral("closed")) {
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0666), 0);
            QCOMPARE(::chmod(QFile::encodeName(sub).constData(), 0555), 0);
        }
        h.fakes.dialogs.saveAnswers.push_back(chosen);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes);
        {
            std::optional<OrdinaryUser> user; // a folder's permissions bind root only by name
            if (kind == QStringLiteral("closed"))
                user.emplace();
            f.PushButton2->click();
        }
        ::chmod(QFile::encodeName(sub).constData(), 0755);

        QCOMPARE(h.fakes.boxes.texts().filter(QStringLiteral("at line")), QStringList());
        QCOMPARE(contentOf(real), QByteArray("/new\n"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &st), 0);
        if (kind == QStringLiteral("mode"))
            QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (kind == QStringLiteral("link") || kind == QStringLiteral("dangling")) {
            QCOMPARE(QFileInfo(chosen).symLinkTarget(), real);
            QCOMPARE(namesIn(sub), QStringList({"link.txt", "real.txt"}));
        } else {
            QCOMPARE(namesIn(sub), QStringList({"real.txt"}));
        }
    }

    // Rows cleared while the save yields: the rows written so far stay, and the first row that
    // is gone is reported once and ends the writing.
    void rowsClearedDuringTheSave() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(
            {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.loop.onYield = [&](int n) {
            if (n == 2)
                f.PushButton6->click();
        };

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.PushButton2_Click at line 136")));
        QCOMPARE(contentOf(path), QByteArray("/a\n"));
        QCOMPARE(h.fakes.loop.yields, 2);
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }
};

QTEST_MAIN(TestSaveResults)
#include "test_save_results.moc"
