// SPDX-License-Identifier: GPL-3.0-or-later
// "Add Files To Search" and "Load List Of Files From Text File" on the real window, with the
// dialog's answers scripted.
#include "OrdinaryUser.h"
#include "platform/DisplayText.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"
#include "support/WaitingWriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates or truncates the named file inside the temporary folder, writes the bytes and returns
// its full path. The QFile closes when it goes out of scope, so the bytes are on disk before the
// caller queues the path as a dialog answer.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The box expected before the list-file dialog opens. Its lines are split by single CR characters,
// so comparisons must match them exactly.
const QString listFileExample =
    QStringLiteral("File should look like:\r/home/user/1.txt\r/home/user/2.txt\retc.");

} // namespace

// Each slot builds its own FormHarness and window, so queued dialog answers and recorded boxes
// never carry over from one test to the next.
class TestDialogSources : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row pairs the dialog's answer with the whole list expected afterwards. Every run starts
    // with one entry, "kept", so a cancel leaves only that entry. Chosen names are appended after
    // it as given, with no existence check and no removal of duplicates.
    void addFilesAppendsTheChoice_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("cancel") << QStringList() << QStringList{"kept"};
        QTest::newRow("one file as returned")
            << QStringList{"/data/a.txt"} << QStringList{"kept", "/data/a.txt"};
        QTest::newRow("a typed name that does not exist")
            << QStringList{"/nowhere/typed.txt"} << QStringList{"kept", "/nowhere/typed.txt"};
        // A name already in the list is added a second time, giving two "kept" entries.
        QTest::newRow("the same file again") << QStringList{"kept"} << QStringList{"kept", "kept"};
        QTest::newRow("several in the dialog's order")
            << QStringList{"/data/c.txt", "/data/a.txt", "/data/b.txt"}
            << QStringList{"kept", "/data/c.txt", "/data/a.txt", "/data/b.txt"};
        // Names directly under the root keep a single leading slash, "/a.txt" and not "//a.txt".
        QTest::newRow("several at the root folder")
            << QStringList{"/a.txt", "/b.txt"} << QStringList{"kept", "/a.txt", "/b.txt"};
    }
    void addFilesAppendsTheChoice() {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, entries);
        FormHarness h;
        Form1& f = h.load();
        // The entry already in the list shows that the choice is appended rather than replacing
        // the list.
        f.ListView1->items().append(QStringLiteral("kept"));
        h.fakes.dialogs.openAnswers.push_back(chosen);
        f.PushButton7->click();
        QCOMPARE(itemTexts(f.ListView1->items()), entries);
        // No row, cancel included, may show a message box.
        QVERIFY(h.fakes.boxes.shown.empty());
        QCOMPARE(h.fakes.dialogs.opened.size(), size_t(1));
        const FakeFileDialogs::Opened& d = h.fakes.dialogs.opened[0];
        QCOMPARE(d.title,
                 QStringLiteral("Add File(s) - Use Ctrl & Shift to select multiple files"));
        QCOMPARE(d.filters.size(), size_t(1));
        QCOMPARE(d.filters[0].description, QStringLiteral("Text Files (*.txt)"));
        QCOMPARE(d.filters[0].pattern, QStringLiteral("*.txt"));
        QVERIFY(d.multiSelect);
        QCOMPARE(f.CommonDialog1.flags, 2621953L);
    }

    // Each of the 2000 names has more than 30 characters. The test expects the whole choice to be
    // refused at once, with one hint box pointing to the other button.
    void tooManyFilesAreRefusedWithAHint() {
        FormHarness h;
        Form1& f = h.load();
        QStringList many;
        for (int i = 0; i < 2000; ++i)
            many << QStringLiteral("/data/a-rather-long-file-name-%1.txt").arg(i);
        h.fakes.dialogs.openAnswers.push_back(many);
        f.PushButton7->click();
        // The refusal is all or nothing: not even the first of the 2000 names is added.
        QCOMPARE(f.ListView1->items().count(), 0);
        QCOMPARE(h.fakes.boxes.texts(),
                 QStringList{"You've selected too many files to add.\r\rPlease try adding via the "
                             "\"Add All\" button."});
        QCOMPARE(h.fakes.boxes.shown[0].icon, MsgIcon::None);
        QCOMPARE(h.fakes.boxes.shown[0].caption, QStringLiteral("Vantorel"));
    }

    // Every line of the list file becomes one entry as it stands, compared as the bytes it
    // names; a byte-order mark is dropped only at the very start of a UTF-8 file.
    void listFileLinesBecomeEntries_data() {
        // The code page chooses how the harness decodes the list file. Expected entries are given
        // as bytes, so rows holding bytes that are not valid UTF-8 can still be stated.
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("entries");
        QTest::newRow("CR LF") << QByteArray("UTF-8") << QByteArray("/a 1.txt\r\nb.txt\r\n/c\r\n")
                               << QByteArrayList{"/a 1.txt", "b.txt", "/c"};
        QTest::newRow("LF and a trailing LF") << QByteArray("UTF-8") << QByteArray("/a\n/b\n/c\n")
                                              << QByteArrayList{"/a", "/b", "/c"};
        QTest::newRow("CR") << QByteArray("UTF-8") << QByteArray("/a\r/b\r")
                            << QByteArrayList{"/a", "/b"};
        QTest::newRow("blank line and spaces")
            << QByteArray("UTF-8") << QByteArray(" /a \r\n\r\n//b\r\n")
            << QByteArrayList{" /a ", "", "//b"};
        QTest::newRow("empty file") << QByteArray("UTF-8") << QByteArray() << QByteArrayList();
        // Only the mark at the very start is dropped. The same three bytes at the start of the
        // second line come back intact.
        QTest::newRow("UTF-8 mark under UTF-8")
            << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF/a\n\xEF\xBB\xBF/b\n")
            << QByteArrayList{"/a", "\xEF\xBB\xBF/b"};
        // Under windows-1252 the leading mark is not recognised and stays as ordinary characters.
        // The single byte after "caf" also comes back unchanged.
        QTest::newRow("UTF-8 mark under windows-1252")
            << QByteArray("windows-1252") << QByteArray("\xEF\xBB\xBF/a\r\n/caf\xE9\r\n")
            << QByteArrayList{"\xEF\xBB\xBF/a", "/caf\xE9"};
        // A byte that is invalid in UTF-8 must re-encode to the same byte, so an undecodable line
        // is neither lost nor replaced.
        QTest::newRow("not UTF-8 under UTF-8")
            << QByteArray("UTF-8") << QByteArray("/caf\xE9\n") << QByteArrayList{"/caf\xE9"};
    }
    void listFileLinesBecomeEntries() {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, entries);
        QTemporaryDir dir;
        FormHarness h(codePage);
        Form1& f = h.load();
        h.fakes.dialogs.openAnswers.push_back({writeFile(dir, "list.txt", bytes)});
        f.PushButton8->click();
        QByteArrayList named;
        // Each entry is turned back into bytes with the same code page, so the comparison is on
        // the bytes the entry names rather than on decoded text.
        for (const QString& entry : itemTexts(f.ListView1->items()))
            named << CodePage::named(codePage).encodeName(entry);
        QCOMPARE(named, entries);
        // The example box appears exactly once, before the dialog, whatever the file holds.
        QCOMPARE(h.fakes.boxes.texts(), QStringList{listFileExample});
        const FakeFileDialogs::Opened& d = h.fakes.dialogs.opened.at(0);
        QCOMPARE(d.title, QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
        QCOMPARE(d.filters.size(), size_t(1));
        // The list-file dialog offers every file, unlike the add-files dialog, which offers only
        // "*.txt".
        QCOMPARE(d.filters[0].pattern, QStringLiteral("*.*"));
    }

    // A line of 50 MB is one entry, whole; the list shows its beginning.
    void listFileOfOneEnormousLine() {
        QTemporaryDir dir;
        QByteArray line = "/home/user/";
        // The line is more than 50 million bytes, followed by CR LF.
        line += QByteArray(50'000'000, 'n');
        FormHarness h;
        Form1& f = h.load();
        // The window is shown so that the forced repaint below really draws the list.
        f.show();
        h.fakes.dialogs.openAnswers.push_back({writeFile(dir, "list.txt", line + "\r\n")});
        f.PushButton8->click();
        // Pending events are handled first, so the list has taken the new entry before it is
        // repainted.
        QCoreApplication::processEvents();
        f.ListView1->viewport()->repaint();
        QCOMPARE(f.ListView1->items().count(), 1);
        // The stored entry is the whole line, not cut to the display length.
        QCOMPARE(f.ListView1->items().text(1), QString::fromLatin1(line));
        // The view shows only the first DisplayLength characters, followed by an ellipsis
        // (U+2026).
        QCOMPARE(f.ListView1->items().index(0, 0).data().toString(),
                 QString::fromLatin1(line.left(DisplayLength)) + QChar(0x2026));
    }

    // No answer is queued, so the dialog after the example box is expected to act as cancelled,
    // and the list stays empty.
    void cancelAfterTheExampleChangesNothing() {
        FormHarness h;
        Form1& f = h.load();
        f.PushButton8->click();
        QCOMPARE(h.fakes.boxes.texts(), QStringList{listFileExample});
        QCOMPARE(h.fakes.dialogs.opened.size(), size_t(1));
        QCOMPARE(f.ListView1->items().count(), 0);
    }

    // Several list files load in the dialog's order; one that is gone gets the bad-name box, a
    // dangling link "File not found", one that cannot be read or is no ordinary file the error
    // report (a pipe without being opened: its writer still waits for its reader), and the rest
    // still load.
    void severalListFilesEachWithItsOwnOutcome() {
        QTemporaryDir dir;
        // The temporary folder is opened to others, so the ordinary user can still reach the files
        // inside it.
        QVERIFY(::chmod(qPrintable(dir.path()), 0755) == 0);
        // Mode 0 only takes effect once the test no longer runs as root.
        QVERIFY(::chmod(qPrintable(writeFile(dir, "locked.txt", "/secret\r\n")), 0) == 0);
        writeFile(dir, "first.txt", "/1\r\n/2\r\n");
        writeFile(dir, "second.txt", "/3\r\n");
        QVERIFY(::symlink("gone-target", qPrintable(dir.filePath("dangling.txt"))) == 0);
        // The pipe gets a writer that is already blocked waiting for a reader. Opening the pipe as
        // a list file would hand that writer a reader.
        QVERIFY(::mkfifo(qPrintable(dir.filePath("pipe.txt")), 0644) == 0);
        WaitingWriter writer(dir.filePath("pipe.txt"), "/from/the/writer\r\n");
        // The writer must already be waiting before the dialog runs. Otherwise the later check
        // that it still waits proves nothing.
        QVERIFY(writer.cameToWait());
        FormHarness h;
        Form1& f = h.load();
        // There are seven names, with second.txt both first and last, so its line loads twice.
        h.fakes.dialogs.openAnswers.push_back(
            {dir.filePath("second.txt"), dir.filePath("missing.txt"), dir.filePath("pipe.txt"),
             dir.filePath("dangling.txt"), dir.filePath("locked.txt"), dir.filePath("first.txt"),
             dir.filePath("second.txt")});
        {
            // Dropping root lets mode 0 on locked.txt take effect. The destructor restores root
            // before the checks below.
            OrdinaryUser user;
            f.PushButton8->click();
        }
        // Only the readable files contribute, in the dialog's order: second, first, second.
        QCOMPARE(itemTexts(f.ListView1->items()), QStringList({"/3", "/1", "/2", "/3"}));
        const QStringList boxes = h.fakes.boxes.texts();
        // The first box is the example. The other four follow the failing names in the dialog's
        // order: missing, pipe, dangling, locked.
        QCOMPARE(boxes.size(), 5);
        QCOMPARE(boxes[1], dir.filePath("missing.txt") +
                               "\r\rwas not added because it has bad characters in the filename.");
        // Only the start is compared, because the report goes on after the blank line.
        QVERIFY2(boxes[2].startsWith("Path/File access error (a pipe, not a file)\r\n"
                                     "in Vantorel2021/08/31.Form1."
                                     "PushButton8_Click at line 112\r\r"),
                 qPrintable(boxes[2]));
        QCOMPARE(boxes[3], QStringLiteral("File not found"));
        QVERIFY2(boxes[4].startsWith("Permission denied\r\nin Vantorel2021/08/31.Form1."
                                     "PushButton8_Click at line 112\r\r"),
                 qPrintable(boxes[4]));
        // The writer is still blocked, which shows the pipe was never opened for reading.
        QVERIFY2(writer.waitsForAReader(), writer.waitsIn().constData());
        bool endedWell = false;
        // Reading now releases the writer and confirms it wrote its whole record.
        QCOMPARE(writer.readRecord(endedWell), QByteArray("/from/the/writer\r\n"));
        QVERIFY(endedWell);
    }

    // Unlike the add-files button, this path reports an over-long choice through the error report:
    // one box is the example, the other is the report. That report names a different place than
    // the read failures do.
    void aNameTheDialogCannotHoldEndsInTheReport() {
        FormHarness h;
        Form1& f = h.load();
        QStringList many;
        for (int i = 0; i < 2000; ++i)
            many << QStringLiteral("/data/a-rather-long-list-name-%1.txt").arg(i);
        h.fakes.dialogs.openAnswers.push_back(many);
        f.PushButton8->click();
        QCOMPARE(f.ListView1->items().count(), 0);
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(2));
        QVERIFY(h.fakes.boxes.shown[1].text.contains(
            "in Vantorel2021/08/31.Form1.PushButton8_Click at line 104"));
    }
};

QTEST_MAIN(TestDialogSources)
#include "test_dialog_sources.moc"
