#include "support/FormHarness.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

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
    // Each row in the code page, CR LF after every line, no byte-order mark; a name typed without
    // an extension is used as typed.
    void savedBytes_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two rows") << QByteArray("UTF-8")
                                  << QStringList{QStringLiteral("/home/u/a.txt"),
                                                 QStringLiteral("/home/u/b c.txt")}
                                  << QByteArray("/home/u/a.txt\r\n/home/u/b c.txt\r\n");
        QTest::newRow("none") << QByteArray("UTF-8") << QStringList() << QByteArray();
        QTest::newRow("single-byte code page")
            << QByteArray("windows-1252") << QStringList{QStringLiteral("/d/\u00dcber \u20ac.txt")}
            << QByteArray("/d/\xdc"
                          "ber \x80.txt\r\n");
        QTest::newRow("UTF-8") << QByteArray("UTF-8")
                               << QStringList{QStringLiteral("/d/\u00dcber \u20ac.txt")}
                               << QByteArray("/d/\xc3\x9c"
                                             "ber \xe2\x82\xac.txt\r\n");
    }
    void savedBytes() {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, bytes);
        FormHarness h(codePage);
        Form1& f = h.load();
        f.ListView2->addItems(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results"));
        h.fakes.dialogs.saveAnswers.push_back(path);
        bool busyWhileWriting = rows.isEmpty();
        h.fakes.loop.onYield = [&](int) { busyWhileWriting = f.pointer().busy(); };

        f.PushButton2->click();

        QCOMPARE(contentOf(path), bytes);
        QVERIFY(!QFile::exists(path + QStringLiteral(".txt")));
        QCOMPARE(h.fakes.loop.yields, int(rows.size()));
        QVERIFY(busyWhileWriting);
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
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
        f.ListView2->addItem(QStringLiteral("/a"));
        f.CommonDialog1.fileName = QStringLiteral("/left/from/an/earlier/use");
        f.PushButton2->click();
        QVERIFY(f.CommonDialog1.fileName.isEmpty());
        QVERIFY(h.fakes.boxes.shown.empty());
        QCOMPARE(h.fakes.loop.yields, 0);
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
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
        f.ListView2->addItem(QStringLiteral("/new"));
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
                 yes ? QByteArray("/new\r\n")
                     : QByteArray("an old file that is longer than the new one\r\n"));
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
    }

    // A file that cannot be created is reported once, at the open, and no row is tried.
    void uncreatableFileIsReportedOnce_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("description");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("missing/out.txt") << QStringLiteral("File not found");
        QTest::newRow("name of a folder") << QStringLiteral("folder") << QString();
    }
    void uncreatableFileIsReportedOnce() {
        QFETCH(QString, relative);
        QFETCH(QString, description);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->addItems({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        const QString path = dir.filePath(relative);
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes); // asked only for the existing folder

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.PushButton2_Click at line 130")));
        QVERIFY(reports[0].startsWith(description));
        QCOMPARE(h.fakes.loop.yields, 0);
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
    }

    // A full disk is reported, never passed over as a finished save.
    void fullDiskIsReported() {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->addItems({QStringLiteral("/a"), QStringLiteral("/b")});
        h.fakes.dialogs.saveAnswers.push_back(QStringLiteral("/dev/full"));
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes);

        f.PushButton2->click();

        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith(QStringLiteral("Disk full\r\n")));
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
    }

    // Rows cleared while the save yields: the rows written so far stay, and the first row that
    // is gone is reported once and ends the writing.
    void rowsClearedDuringTheSave() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->addItems({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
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
        QCOMPARE(contentOf(path), QByteArray("/a\r\n"));
        QCOMPARE(h.fakes.loop.yields, 2);
        QCOMPARE(f.MousePointerValue(), MousePointer::Default);
    }
};

QTEST_MAIN(TestSaveResults)
#include "test_save_results.moc"
