// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SampleFiles.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Builds a string with one UTF-16 unit per code, taking each code's character from the given code
// page, so a test can name text by its codes in that page.
QString fromCodes(const CodePage& codePage, const QList<int>& codes) {
    QString out;
    for (int c : codes)
        out += QChar(static_cast<char16_t>(codePage.charOf(c)));
    return out;
}

// The exact question every press of PushButton13 must show; each box the tests see is compared
// against it character for character.
const QString kQuestion = QStringLiteral(
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?");

// The key the form scrambles its record with, read as Latin-1 so that each byte becomes one
// character.
QString key() {
    return QString::fromLatin1(SampleRecordKey);
}

} // namespace

class TestSampleFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Codes of a single-byte code page, where a character is its byte.
    void scrambleCodes_data() {
        // All three columns are codes in windows-1252: the plain text, the key, and the scrambled
        // result the tests expect.
        QTest::addColumn<QList<int>>("text");
        QTest::addColumn<QList<int>>("keyCodes");
        QTest::addColumn<QList<int>>("scrambled");
        // 250 + 20 = 270, which is above 255, so 255 comes off and the expected result is 15.
        QTest::newRow("a sum past 255 wraps")
            << QList<int>{250} << QList<int>{20} << QList<int>{15};
        // 155 + 100 = 255 is not above 255, so nothing comes off and 255 is expected as it stands.
        QTest::newRow("a sum of exactly 255 stays")
            << QList<int>{155} << QList<int>{100} << QList<int>{255};
        // The key has eight codes, so the ninth 'a' (97) pairs with 'b' (98) again: 97 + 98 = 195,
        // the same as the first. The others follow the same way, for example 97 + 'x' (120) = 217.
        QTest::newRow("the key repeats at the ninth character")
            << QList<int>(9, 'a') << QList<int>{'b', 'r', 'i', 'n', 'd', 'l', 'e', 'x'}
            << QList<int>{195, 211, 202, 207, 197, 205, 198, 217, 195};
    }
    void scrambleCodes() {
        QFETCH(QList<int>, text);
        QFETCH(QList<int>, keyCodes);
        QFETCH(QList<int>, scrambled);
        const CodePage cp = CodePage::named("windows-1252");
        FakeEventLoop loop;
        // Both the text and the key go through the same code page, so the scrambled text is
        // compared code for code.
        const QString out = ScrambleText(fromCodes(cp, text), fromCodes(cp, keyCodes), cp, loop);
        QCOMPARE(out, fromCodes(cp, scrambled));
        // Unscrambling with the same key must give back the text exactly.
        QCOMPARE(UnscrambleText(out, fromCodes(cp, keyCodes), cp, loop), fromCodes(cp, text));
        // The two calls together must yield to the loop twice per character, for example 18 times
        // for the nine-character row.
        QCOMPARE(loop.yields, 2 * int(text.size()));
    }

    // Every code from 1 to 255 comes back, also after a trip through the settings file.
    void everyCodeRoundTrips_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("windows-1252") << QByteArray("windows-1252");
        QTest::newRow("windows-1251") << QByteArray("windows-1251");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
    }
    void everyCodeRoundTrips() {
        QFETCH(QByteArray, codePage);
        // The fakes use the row's code page, so the scramble and the settings file both work in
        // that encoding.
        FakeServices fakes(codePage);
        Services& s = fakes.services();
        QList<int> codes;
        // Every code from 1 to 255 goes in, so each value a character can take in a single-byte
        // page is checked.
        for (int c = 1; c <= 255; ++c)
            codes << c;
        const QString text = fromCodes(s.codePage, codes);
        const QString scrambled = ScrambleText(text, key(), s.codePage, s.loop);
        s.settings.WriteSetting(QStringLiteral("Snapshot"), scrambled);
        // The value is read back through freshly opened settings, not the object that wrote it, so
        // it really comes back from the file.
        fakes.reopenSettings();
        Services& again = fakes.services();
        const QString stored = again.settings.ReadSetting(QStringLiteral("Snapshot"), QString());
        // The stored text must match the scrambled text exactly before it is unscrambled.
        QCOMPARE(stored, scrambled);
        QCOMPARE(UnscrambleText(stored, key(), again.codePage, again.loop), text);
    }

    void firstRunRecordsAndTheButtonLoadsTheSamples() {
        FormHarness h;
        // The files are written b before a, yet the record lists a before b. A subfolder and its
        // files stay out of the record, and a hidden file goes in.
        h.putProgramFile(QStringLiteral("Samples/b.txt"), "b");
        h.putProgramFile(QStringLiteral("Samples/a.txt"), "a");
        h.putProgramFile(QStringLiteral("Samples/.hidden"), "h");
        h.putProgramFile(QStringLiteral("Samples/sub/inner.txt"), "not listed");
        // Loading on a first start writes the record of the samples that exist at that moment.
        Form1& f = h.load();
        const QString samples = h.fakes.programFolder() + QStringLiteral("/Samples/");
        // Paths in the record are the samples folder plus the file name, listed in this order.
        const QStringList recorded{samples + QStringLiteral(".hidden"),
                                   samples + QStringLiteral("a.txt"),
                                   samples + QStringLiteral("b.txt")};
        Services& s = h.fakes.services();
        const QString snapshot = s.settings.ReadSetting(QStringLiteral("Snapshot"), QString());
        // The record unscrambles to the paths joined by '|'.
        QCOMPARE(UnscrambleText(snapshot, key(), s.codePage, s.loop),
                 recorded.join(QLatin1Char('|')));

        // Changes after the first start: a deleted sample is skipped, a new one never loaded.
        QFile::remove(samples + QStringLiteral("b.txt"));
        h.putProgramFile(QStringLiteral("Samples/c.txt"), "c");
        // The box is unchecked beforehand, and the button must leave it unchecked.
        f.Check4->setChecked(false);
        // The first click is answered Yes and the second No, so the folder opens exactly once.
        h.fakes.boxes.answers = {MsgAnswer::Yes, MsgAnswer::No};
        f.PushButton13->click();
        // The second click must add nothing: the entries from the first click are already present,
        // b.txt is gone, and c.txt was never recorded.
        f.PushButton13->click();

        // Only the first two recorded paths remain: .hidden and a.txt.
        QCOMPARE(itemTexts(f.ListView1->items()), recorded.mid(0, 2));
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(2));
        for (const ShownBox& box : h.fakes.boxes.shown) {
            QCOMPARE(box.text, kQuestion);
            QCOMPARE(box.buttons, MsgButtons::YesNo);
            QCOMPARE(box.icon, MsgIcon::None);
            QCOMPARE(box.caption, QStringLiteral("Vantorel"));
        }
        QCOMPARE(h.fakes.shell.opened.size(), size_t(1));
        // The folder is opened as a local-file URL, slash at the end included.
        QCOMPARE(h.fakes.shell.opened[0], QUrl::fromLocalFile(samples));
        // Each click puts this phrase in Text1.
        QCOMPARE(f.Text1->toPlainText(), QStringLiteral("This text is not inside"));
        QVERIFY(!f.Check4->isChecked());

        // A second start keeps the first record.
        h.fakes.reopenSettings();
        // A second load with a record already present must leave that record unchanged.
        h.load();
        QCOMPARE(h.fakes.services().settings.ReadSetting(QStringLiteral("Snapshot"), QString()),
                 snapshot);
    }

    // An empty samples folder records the empty text: the button then adds nothing but still
    // asks and sets the phrase, and the next start records again.
    void emptySamplesFolder() {
        FormHarness h;
        QDir().mkpath(h.fakes.programFolder() + QStringLiteral("/Samples"));
        Form1& f = h.load();
        // With no sample files, the recorded text is empty.
        QVERIFY(h.fakes.services()
                    .settings.ReadSetting(QStringLiteral("Snapshot"), QString())
                    .isEmpty());
        f.PushButton13->click();
        QCOMPARE(f.ListView1->items().count(), 0);
        QCOMPARE(h.fakes.boxes.texts(), QStringList{kQuestion});
        // No answer was queued here, and the folder must stay unopened.
        QVERIFY(h.fakes.shell.opened.empty());
        QCOMPARE(f.Text1->toPlainText(), QStringLiteral("This text is not inside"));

        h.putProgramFile(QStringLiteral("Samples/a.txt"), "a");
        // Reopening the settings makes the next load read the empty record from the file. That
        // load then records again and now finds a.txt.
        h.fakes.reopenSettings();
        Form1& again = h.load();
        again.PushButton13->click();
        QCOMPARE(itemTexts(again.ListView1->items()),
                 QStringList{h.fakes.programFolder() + QStringLiteral("/Samples/a.txt")});
    }

    // The test for an entry already present compares exactly: the same path typed in other
    // letter case is no match.
    void entriesAlreadyPresent() {
        FormHarness h;
        const QString a = h.putProgramFile(QStringLiteral("Samples/a.txt"), "a");
        const QString b = h.putProgramFile(QStringLiteral("Samples/b.txt"), "b");
        Form1& f = h.load();
        // a is added exactly; b is added only in capitals.
        f.ListView1->items().appendBatch({a, b.toUpper()});
        QVERIFY(ListHasEntry(f.ListView1->items(), a));
        // The capitalised b is no match, so the button must still add b.
        QVERIFY(!ListHasEntry(f.ListView1->items(), b));
        f.PushButton13->click();
        // Only b is appended, after the existing entries. a is not duplicated, and the capitalised
        // entry stays.
        QCOMPARE(itemTexts(f.ListView1->items()), (QStringList{a, b.toUpper(), b}));
    }

    // The samples that ship beside the program show both outcomes of a first search.
    void shippedSamplesHoldThePhraseAndLackIt() {
        // The shipped folder is read from the source tree, named by a compile-time define.
        const QDir shipped(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/Samples"));
        int holding = 0;
        int lacking = 0;
        // QDir::Files without QDir::Hidden lists only plain visible files, not folders.
        for (const QFileInfo& file : shipped.entryInfoList(QDir::Files)) {
            QFile f(file.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            (f.readAll().contains(SamplePhrase) ? holding : lacking) += 1;
        }
        QVERIFY(holding > 0);
        // Both counts must be above zero, so the samples show a file that holds the phrase and one
        // that lacks it.
        QVERIFY(lacking > 0);
    }

    // A record edited by hand or cut short adds only the paths that exist.
    void damagedRecordAddsOnlyExistingPaths_data() {
        // Each row's number picks one way of damaging the record in the switch below.
        QTest::addColumn<int>("damage");
        QTest::newRow("cut inside the second path") << 0;
        QTest::newRow("plain text typed in") << 1;
        QTest::newRow("characters no code stands for") << 2;
        QTest::newRow("an existing path outside the samples") << 3;
    }
    void damagedRecordAddsOnlyExistingPaths() {
        QFETCH(int, damage);
        FormHarness h;
        const QString a = h.putProgramFile(QStringLiteral("Samples/a.txt"), "a");
        const QString b = h.putProgramFile(QStringLiteral("Samples/b.txt"), "b");
        const QString elsewhere = h.putProgramFile(QStringLiteral("notes.txt"), "n");
        Services& s = h.fakes.services();
        // Scrambles with the form's own key and code page, so a value can be built as the form
        // would have written it.
        auto scramble = [&](const QString& t) {
            return ScrambleText(t, key(), s.codePage, s.loop);
        };
        QString value;
        QStringList expected;
        switch (damage) {
        case 0:
            // The scramble keeps one character per character, so the joined text has a.size() +
            // b.size() + 1 characters. Keeping two fewer cuts into b, leaving a second path that
            // names no file.
            value = scramble(a + QLatin1Char('|') + b).left(a.size() + b.size() - 1);
            expected = {a};
            break;
        case 1:
            // Text that was never scrambled must, once unscrambled, name no existing file, so
            // nothing is expected.
            value = QStringLiteral("C:\\Samples\\x.txt|hello");
            break;
        case 2:
            // A surrogate pair and other characters sit before a's scrambled path, and the test
            // expects nothing from it.
            value = QStringLiteral("\u4e2d\u6587|\U0001F600") + scramble(a);
            break;
        case 3:
            // Empty and missing entries are skipped. A file that exists outside the samples folder
            // is still added, in the record's order.
            value = scramble(elsewhere + QStringLiteral("||/no/such/file|") + a);
            expected = {elsewhere, a};
            break;
        }
        // The record is written before loading, so the damaged value stays in place and is what
        // the button reads.
        s.settings.WriteSetting(QStringLiteral("Snapshot"), value);
        Form1& f = h.load();
        f.PushButton13->click();
        QCOMPARE(itemTexts(f.ListView1->items()), expected);
        // However damaged the record, the button still asks its one question.
        QCOMPARE(h.fakes.boxes.texts(), QStringList{kQuestion});
    }
};

// Builds the application object that the form's widgets need and runs each private slot, with its
// data rows, as a test.
QTEST_MAIN(TestSampleFiles)
#include "test_sample_files.moc"
