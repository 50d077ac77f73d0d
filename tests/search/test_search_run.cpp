// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessReads.h"
#include "SearchFixture.h"
#include "platform/DisplayText.h"
#include "platform/PathNames.h"
#include "search/FileSearcher.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A loaded main window with files to search.
struct SearchHarness {
    explicit SearchHarness(const QByteArray& codePage = "UTF-8") : h(codePage), f(h.load()) {}

    QString file(const QString& name, const QByteArray& bytes) { return files.write(name, bytes); }
    void list(const QStringList& paths) { f.ListView1->items().appendBatch(paths); }
    void run(const QString& phrase, bool matchCase = true) {
        f.Text1->setPlainText(phrase);
        f.Check4->setChecked(matchCase);
        f.PushButton1->click();
    }
    QStringList results() const { return itemTexts(f.ListView2->items()); }
    QStringList messages() const { return h.fakes.boxes.texts(); }
    // The error reports shown, as their first line and line number.
    QStringList reports() const {
        QStringList out;
        for (const ShownBox& b : h.fakes.boxes.shown)
            if (b.caption == QLatin1String("Application Error"))
                out << b.text.section(QLatin1Char('\r'), 0, 0) + " @" +
                           b.text.section(QStringLiteral("at line "), 1).section('\r', 0, 0);
        return out;
    }
    void expectIdle() const {
        QCOMPARE(f.PushButton1->caption(), QStringLiteral("Start Searching"));
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
        QCOMPARE(f.ProgressBar1->value(), 0);
        QCOMPARE(f.ProgressBar1->barText(), QStringLiteral("Progress Bar"));
        QVERIFY(f.StopRequested());
    }

    FileFixture files;
    FormHarness h;
    Form1& f;
};

} // namespace

class TestSearchRun : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void blankPhraseAsksForOneAndChangesNothing_data() {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "    ";
    }
    void blankPhraseAsksForOneAndChangesNothing() {
        QFETCH(QString, phrase);
        SearchHarness s;
        s.list({s.file("a.txt", "x")});
        s.run(phrase);
        QCOMPARE(s.messages(), QStringList{"Input search for what phrase."});
        QCOMPARE(s.h.fakes.boxes.shown[0].caption, QStringLiteral("Vantorel"));
        QCOMPARE(s.f.PushButton1->caption(), QStringLiteral("Start Searching"));
        QCOMPARE(s.f.MousePointerValue(), PointerShape::Default);
        QCOMPARE(s.f.ListView1->items().count(), 1);
        QVERIFY(s.results().isEmpty());
        QCOMPARE(s.h.fakes.loop.yields, 0);
    }

    // The phrase is exactly the box's text: only plain spaces around it are trimmed for the
    // blank test, a no-break space stays one, and a line break is LF.
    void thePhraseIsTheBoxsText_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("listed");
        QTest::newRow("no-break space, found")
            << u"100\u00a0km"_qs << QByteArray("it is 100\xc2\xa0km away") << false;
        QTest::newRow("no-break space is no plain space")
            << u"100\u00a0km"_qs << QByteArray("it is 100 km away") << true;
        QTest::newRow("no-break spaces only are no blank phrase") << u"\u00a0\u00a0"_qs
                                                                  << QByteArray("a\xc2\xa0\xc2\xa0"
                                                                                "b")
                                                                  << false;
        QTest::newRow("a tab is no blank phrase") << u"\t"_qs << QByteArray("no tab") << true;
        QTest::newRow("line break is LF") << u"one\ntwo"_qs << QByteArray("one\ntwo") << false;
        QTest::newRow("line break is no CR LF")
            << u"one\ntwo"_qs << QByteArray("one\r\ntwo") << true;
    }
    void thePhraseIsTheBoxsText() {
        QFETCH(QString, phrase);
        QFETCH(QByteArray, text);
        QFETCH(bool, listed);
        SearchHarness s;
        const QString path = s.file("a.txt", text);
        s.list({path});
        s.run(phrase);
        QCOMPARE(s.messages(), QStringList{"Done."});
        QCOMPARE(s.results(), listed ? QStringList{path} : QStringList{});
    }

    void emptyListSaysSoAndGoesBackToIdle() {
        SearchHarness s;
        s.f.ListView2->items().append("kept");
        s.run("word");
        QCOMPARE(s.messages(), QStringList{"No folders added."});
        QCOMPARE(s.results(), QStringList{"kept"});
        s.expectIdle();
    }

    // The whole run: progress per file before it is read, the hourglass throughout, the files
    // lacking the phrase in list order, "Done." and back to idle.
    void runListsTheFilesLackingThePhrase() {
        SearchHarness s;
        const QString a = s.file("a.txt", "one needle");
        const QString b = s.file("b.txt", "no such thing");
        const QString c = s.file("c.txt", "");
        s.list({a, b, c});
        QList<int> values;
        QStringList texts;
        s.h.fakes.loop.onYield = [&](int) {
            values << s.f.ProgressBar1->value();
            texts << s.f.ProgressBar1->barText();
            QCOMPARE(s.f.PushButton1->caption(), QStringLiteral("Stop"));
            QCOMPARE(s.f.MousePointerValue(), PointerShape::Hourglass);
        };
        s.run("needle");
        QCOMPARE(values, (QList<int>{33, 66, 100}));
        QCOMPARE(texts,
                 (QStringList{"Processing: a.txt", "Processing: b.txt", "Processing: c.txt"}));
        QCOMPARE(s.results(), (QStringList{b, c}));
        QCOMPARE(s.messages(), QStringList{"Done."});
        s.expectIdle();
        QCOMPARE(s.f.ListView1->items().columnHeaderCaption(1), QStringLiteral("File(s)"));
    }

    // On the shown window, however the results view's updates are spaced: the rows found so far
    // reach the view while the run goes on, the bar shows the file and its share, and every row
    // is shown once the run is done.
    void resultsAndTheBarShowWhileTheRunGoes() {
        SearchHarness s;
        s.f.show();
        const QString holds = s.file("holds.txt", "a needle here");
        const QString lacks = s.file("lacks.txt", "nothing");
        constexpr int Entries = 400;
        QStringList paths;
        for (int i = 0; i < Entries; ++i)
            paths << (i % 2 == 1 ? lacks : holds);
        s.list(paths);
        QList<int> rowsSeen;
        s.h.fakes.loop.onYield = [&](int n) {
            const int percent = static_cast<int>(static_cast<double>(n) / Entries * 100);
            const QString text = "Processing: " + FileNamePart(paths[n - 1]);
            QCOMPARE(s.f.ProgressBar1->value(), percent);
            QCOMPARE(s.f.ProgressBar1->barText(), text);
            if (n % 100 != 0)
                return;
            // Files 1 to n-1 are judged: every second one lacks the phrase.
            const int found = (n - 1) / 2;
            QCOMPARE(s.f.ListView2->items().count(), found);
            QVERIFY(QTest::qWaitFor([&] { return s.f.ListView2->items().rowCount() == found; }));
            QVERIFY(QTest::qWaitFor([&] {
                return s.f.ProgressBar1->format() == text &&
                       s.f.ProgressBar1->QProgressBar::value() == percent;
            }));
            rowsSeen << s.f.ListView2->items().rowCount();
        };
        s.run("needle");
        QCOMPARE(rowsSeen, (QList<int>{49, 99, 149, 199}));
        QCOMPARE(s.messages(), QStringList{"Done."});
        QVERIFY(QTest::qWaitFor([&] { return s.f.ListView2->items().rowCount() == Entries / 2; }));
        QCOMPARE(s.results(), QStringList(Entries / 2, lacks));
        s.expectIdle();
    }

    void phraseIsTakenAsTypedInEitherCaseMode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("listed");
        QTest::newRow("capitals, exact") << QByteArray("A WORD") << "word" << true << true;
        QTest::newRow("capitals, ignoring case")
            << QByteArray("A WORD") << "word" << false << false;
        QTest::newRow("space before, not in text")
            << QByteArray("AWORD") << " WORD" << true << true;
        QTest::newRow("space after, in text") << QByteArray("A WORD ") << "WORD " << true << false;
        QTest::newRow("UTF-16 LE holding it")
            << utf16File("A Word", false) << "word" << false << false;
        QTest::newRow("UTF-16 BE holding it")
            << utf16File("A Word", true) << "Word" << true << false;
        QTest::newRow("UTF-16 LE lacking it")
            << utf16File("A Ward", false) << "word" << false << true;
        QTest::newRow("UTF-16 BE lacking it")
            << utf16File("A Ward", true) << "Word" << true << true;
        QTest::newRow("cut by a read boundary")
            << QByteArray(FileSearcher::ReadSize - 3, 'x') + "WORD"
            << "WORD" << true << false;
    }
    void phraseIsTakenAsTypedInEitherCaseMode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, phrase);
        QFETCH(bool, matchCase);
        QFETCH(bool, listed);
        SearchHarness s;
        const QString path = s.file("f.txt", bytes);
        s.list({path});
        s.run(phrase, matchCase);
        QCOMPARE(s.results(), listed ? QStringList{path} : QStringList{});
        QCOMPARE(s.messages(), QStringList{"Done."});
    }

    void stopAtFileKKeepsWhatTheFilesBeforeGave() {
        SearchHarness s;
        QStringList paths;
        for (int i = 1; i <= 4; ++i)
            paths << s.file(QString("f%1.txt").arg(i), "nothing");
        s.list(paths);
        s.h.fakes.loop.onYield = [&](int k) {
            if (k == 3)
                s.f.PushButton1->click();
            if (k == 3)
                QCOMPARE(s.f.PushButton1->caption(), QStringLiteral("Start Searching"));
        };
        s.run("word");
        QCOMPARE(s.h.fakes.loop.yields, 3);
        QCOMPARE(s.results(), paths.mid(0, 2));
        QCOMPARE(s.messages(), QStringList{"Done."});
        s.expectIdle();
    }

    // A file that takes long to read (huge, or a pseudo-file that never ends) lets the window's
    // events run while it is read, with the bar naming it; "Stop" then abandons it without a
    // verdict and ends the run long before the file's end.
    void stopWhileAFileIsReadAbandonsIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sparse file of 64 GiB") << QStringLiteral("sparse");
        QTest::newRow("endless pseudo-file") << QStringLiteral("/proc/self/pagemap");
    }
    void stopWhileAFileIsReadAbandonsIt() {
        QFETCH(QString, kind);
        SearchHarness s;
        QString big = kind;
        if (kind == QStringLiteral("sparse")) {
            big = s.file("big.bin", "");
            QVERIFY(QFile::resize(big, qint64(64) << 30));
        } else if (!QFileInfo(kind).isReadable()) {
            QSKIP("no such pseudo-file here");
        }
        const QString before = s.file("before.txt", "lacks it");
        const QString after = s.file("after.txt", "lacks it");
        s.list({before, big, after});
        const qint64 readBefore = bytesReadByThisProcess();
        // A yield while the big file is read, the bar naming it. (The first file, too, may take
        // long enough to yield while it is read on a busy machine.)
        bool clicked = false;
        s.h.fakes.loop.onWaitYield = [&](int) {
            if (!clicked && s.f.ProgressBar1->format() == "Processing: " + FileNamePart(big)) {
                clicked = true;
                s.f.PushButton1->click();
            }
        };
        s.run("word");
        QVERIFY(clicked);
        // The run's own yields, one before each file: it ended at the click.
        QCOMPARE(s.h.fakes.loop.yields, 2);
        QCOMPARE(s.results(), QStringList{before});
        QCOMPARE(s.messages(), QStringList{"Done."});
        QVERIFY(bytesReadByThisProcess() - readBefore < (qint64(1) << 30));
        s.expectIdle();
    }

    void secondRunAppendsAndRepeatsDuplicates() {
        SearchHarness s;
        const QString a = s.file("a.txt", "lacks it");
        s.list({a, a});
        s.run("word");
        s.run("word");
        QCOMPARE(s.results(), (QStringList{a, a, a, a}));
    }

    // Files that cannot be judged are reported at the reading step and not listed; the run
    // goes on with the next file.
    void unreadableEntriesAreReportedNotListed() {
        SearchHarness s;
        const QString good = s.file("good.txt", "lacks it");
        const QString vanishing = s.file("vanishing.txt", "lacks it");
        s.list({s.files.path("missing.txt"), s.files.dir.path(), s.files.fifo("pipe"), vanishing,
                good});
        s.h.fakes.loop.onYield = [&](int k) {
            if (k == 4)
                QFile::remove(vanishing);
        };
        s.run("word");
        QCOMPARE(s.results(), QStringList{good});
        QCOMPARE(s.reports(), (QStringList{"File not found @130",
                                           "Path/File access error (a folder, not a file) @130",
                                           "Path/File access error (a pipe, not a file) @130",
                                           "File not found @130"}));
        QCOMPARE(s.messages().last(), QStringLiteral("Done."));
        QVERIFY(s.h.fakes.boxes.shown[0].text.contains("Form1.PushButton1_Click"));
    }

    // A symbolic link to a file in the input list is searched as the file it names (the
    // regular-file check follows links, as opening does); a link to a folder is still refused.
    void aLinkToAFileIsSearchedAsTheFile() {
        SearchHarness s;
        const QString lacks = s.file("lacks.txt", "lacks it");
        const QString holds = s.file("holds.txt", "a word here");
        const QString toLacks = s.files.path("to-lacks");
        const QString toHolds = s.files.path("to-holds");
        const QString toFolder = s.files.path("to-folder");
        QVERIFY(QFile::link(lacks, toLacks));
        QVERIFY(QFile::link(holds, toHolds));
        QVERIFY(QFile::link(s.files.dir.path(), toFolder));
        s.list({toLacks, toHolds, toFolder});
        s.run("word");
        QCOMPARE(s.results(), QStringList{toLacks});
        QCOMPARE(s.reports(), QStringList{"Path/File access error (a folder, not a file) @130"});
    }

    // A run over many files that cannot be read brings a report for each. Behind the first one
    // the window takes only a click on "Stop": the run ends once that report is answered, and
    // neither another button nor a second click on the start button reaches the window.
    void stopClickedDuringAReportEndsTheRunAfterIt() {
        SearchHarness s;
        QStringList missing;
        for (int i = 1; i <= 50; ++i)
            missing << s.files.path(QString("missing-%1.txt").arg(i));
        s.list(missing);
        s.f.ListView2->items().append("kept");
        s.f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.f));
        // Clicks as the window system gives them: to the window, at the control.
        auto click = [&](QWidget* control) {
            QTest::mouseClick(s.f.windowHandle(), Qt::LeftButton, {},
                              control->mapTo(&s.f, control->rect().center()));
        };
        s.h.fakes.boxes.onShow = [&](const ShownBox&) {
            click(s.f.PushButton6); // "Clear Results"
            click(s.f.PushButton1);
            click(s.f.PushButton1);
        };
        s.run("word");
        QCOMPARE(s.reports(), QStringList{"File not found @130"});
        QCOMPARE(s.messages().size(), 2);
        QCOMPARE(s.messages().last(), QStringLiteral("Done."));
        QCOMPARE(s.h.fakes.loop.yields, 2);
        QCOMPARE(s.results(), QStringList{"kept"});
        s.expectIdle();
    }

    void closingTheWindowDuringAReportEndsTheProgram() {
        SearchHarness s;
        s.list({s.files.path("missing-1.txt"), s.files.path("missing-2.txt")});
        s.h.fakes.boxes.onShow = [&](const ShownBox&) { s.f.close(); };
        s.f.Text1->setPlainText("word");
        bool exited = false;
        try {
            s.f.PushButton1_Click();
        } catch (const ProcessExited&) {
            exited = true;
        }
        QVERIFY(exited);
        QCOMPARE(s.reports().size(), 1);
    }

    // The progress bar and the lists show their changes at most every few milliseconds; a box
    // sees them caught up, so that the user can tell which file a report is about.
    void theWindowShowsItsLatestStateBehindEveryBox() {
        SearchHarness s;
        s.h.fakes.loop.processQtEvents = false; // nothing else catches the displays up
        const QString missing = s.files.path("missing.txt");
        s.list({s.file("a.txt", "lacks it"), s.file("b.txt", "lacks it"), missing});
        QStringList bar;
        QList<int> rows;
        s.h.fakes.boxes.onShow = [&](const ShownBox&) {
            bar << s.f.ProgressBar1->format() + " " +
                       QString::number(s.f.ProgressBar1->QProgressBar::value());
            rows << s.f.ListView1->items().rowCount() << s.f.ListView2->items().rowCount();
        };
        s.run("word");
        QCOMPARE(bar, (QStringList{"Processing: missing.txt 100", "Progress Bar 0"}));
        QCOMPARE(rows, (QList<int>{3, 2, 3, 2}));
    }

    // An entry far longer than any path: the bar keeps its whole text but shows the beginning,
    // and the entry is reported as a bad name.
    void anEntryLongerThanAnyPathIsReported() {
        SearchHarness s;
        const QString name(1'000'000, QLatin1Char('n'));
        s.list({s.files.path(name)});
        QString barText;
        QString shown;
        s.h.fakes.loop.onYield = [&](int) {
            barText = s.f.ProgressBar1->barText();
            QTest::qWait(2 * ProgressBar::ShowInterval); // the bar shows its latest text
            shown = s.f.ProgressBar1->format();
        };
        s.run("word");
        QCOMPARE(barText, "Processing: " + name);
        QCOMPARE(shown, ("Processing: " + name).left(DisplayLength) + QChar(0x2026));
        QCOMPARE(s.reports(), QStringList{"Bad file name or number @130"});
        QVERIFY(s.results().isEmpty());
    }

    // A long pasted line is searched for as a whole, whatever the box does to show it.
    void longPastedPhraseIsSearchedWhole() {
        SearchHarness s;
        QString phrase;
        for (int i = 0; phrase.size() < 3 * TextBox::PieceLength; ++i)
            phrase += QStringLiteral("word%1 ").arg(i);
        const QString holding = s.file("holding.txt", "<" + phrase.toUtf8() + ">");
        const QString broken =
            s.file("broken.txt", phrase.left(5000).toUtf8() + "\n" + phrase.mid(5000).toUtf8());
        s.list({holding, broken});
        QGuiApplication::clipboard()->setText(phrase);
        s.f.Text1->setFocus();
        QTest::keyClick(s.f.Text1, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(s.f.Text1->document()->blockCount() > 1);
        s.f.PushButton1->click();
        QCOMPARE(s.results(), QStringList{broken});
    }

    void entriesRemovedDuringTheRunEndIt() {
        SearchHarness s;
        const QString a = s.file("a.txt", "lacks it");
        s.list({a, a, a});
        s.h.fakes.loop.onYield = [&](int k) {
            if (k == 1)
                s.f.ListView1->items().removeBatch({2, 3});
        };
        s.run("word");
        QCOMPARE(s.results(), QStringList{a});
        QCOMPARE(s.messages(), QStringList{"Done."});
    }

    // However the phrase box changes while the run goes on, the next file is searched for what
    // it holds then.
    void phraseEditedDuringTheRunAppliesFromTheNextFile_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("set anew, case ignored") << "set";
        QTest::newRow("typed over") << "typed";
        QTest::newRow("cleared, then typed") << "cleared";
        QTest::newRow("edited through its document") << "cursor";
        QTest::newRow("given another document") << "document";
    }

    void phraseEditedDuringTheRunAppliesFromTheNextFile() {
        QFETCH(QString, edit);
        SearchHarness s;
        const QString a = s.file("a.txt", "alpha");
        const QString b = s.file("b.txt", "alpha");
        const QString c = s.file("c.txt", "beta");
        s.list({a, b, c});
        QPlainTextEdit& box = *s.f.Text1;
        s.h.fakes.loop.onYield = [&](int k) {
            if (k != 2)
                return;
            if (edit == "set") {
                box.setPlainText("ALPHA");
                s.f.Check4->setChecked(false);
            } else if (edit == "typed") {
                box.selectAll();
                QTest::keyClicks(&box, "alpha");
            } else if (edit == "cleared") {
                box.clear();
                QTest::keyClicks(&box, "alpha");
            } else if (edit == "cursor") {
                QTextCursor cursor(box.document());
                cursor.select(QTextCursor::Document);
                cursor.insertText("alpha");
            } else {
                auto* document = new QTextDocument(QStringLiteral("alpha"), &box);
                document->setDocumentLayout(new QPlainTextDocumentLayout(document));
                box.setDocument(document);
            }
        };
        s.run("beta");
        // a lacks "beta"; b and c are searched for "alpha", which only c lacks.
        QCOMPARE(s.results(), (QStringList{a, c}));
    }

    void fileNamePartTakesWhatFollowsTheLastSeparator_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "/home/u/a.txt"
                               << "/"
                               << "a.txt";
        QTest::newRow("no separator") << "a.txt"
                                      << "/"
                                      << "a.txt";
        QTest::newRow("ends with one") << "/home/u/"
                                       << "/"
                                       << "";
        QTest::newRow("backslash") << "C:\\docs\\b.txt"
                                   << "\\"
                                   << "b.txt";
        QTest::newRow("backslash at end") << "C:\\docs\\"
                                          << "\\"
                                          << "";
        QTest::newRow("slash is no backslash") << "a/b.txt"
                                               << "\\"
                                               << "a/b.txt";
    }
    void fileNamePartTakesWhatFollowsTheLastSeparator() {
        QFETCH(QString, path);
        QFETCH(QString, separator);
        QFETCH(QString, name);
        QCOMPARE(FileNamePart(path, separator[0]), name);
    }
};

QTEST_MAIN(TestSearchRun)
#include "test_search_run.moc"
