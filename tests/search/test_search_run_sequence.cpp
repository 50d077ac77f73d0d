// SPDX-License-Identifier: GPL-3.0-or-later
// The search run's sequence without a window: a recording stand-in for the window, two lists of
// entries and the event loop's double. What the window shows of it is tested on the real window
// in test_search_run.
#include "RecordingWindow.h"
#include "SearchFixture.h"
#include "support/ListTexts.h"

#include <QTest>

namespace {

// The calls without the waits for a file that took long, which a busy machine may bring to any
// file: the progress shown at once and, after the yield, the hourglass again.
QStringList withoutLongWaits(QStringList calls) {
    for (qsizetype k = 0; k + 1 < calls.size();) {
        if (calls[k] == QLatin1String("show now") && calls[k + 1] == QLatin1String("hourglass"))
            calls.remove(k, 2);
        else
            ++k;
    }
    return calls;
}

struct Run : RecordedRun {
    QString file(const QString& name, const QByteArray& bytes) { return files.write(name, bytes); }
    FileFixture files;
};

} // namespace

class TestSearchRunSequence : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Per file: value, text, one yield, the hourglass again, the read; then the end of the run.
    void aRunGoesThroughEveryFileInOrder() {
        Run r;
        const QString a = r.file("a.txt", "a needle");
        const QString b = r.file("b.txt", "nothing");
        r.input.appendBatch({a, b});
        r.input.addColumnHeader(QStringLiteral("Files"));
        r.loop.onYield = [&](int) { r.window.calls << "yield"; };
        r.search("needle");
        QCOMPARE(withoutLongWaits(r.window.calls),
                 (QStringList{"hourglass", "caption Stop", "progress 50", "text Processing: a.txt",
                              "yield", "hourglass", "progress 100", "text Processing: b.txt",
                              "yield", "hourglass", "normal pointer", "progress 0",
                              "text Progress Bar", "message Done.", "caption Start Searching"}));
        QCOMPARE(itemTexts(r.results), QStringList{b});
        QCOMPARE(r.input.columnHeaderCaption(1), QStringLiteral("File(s)"));
        QVERIFY(r.run.stopRequested());
        QCOMPARE(r.run.savedStartCaption(), QStringLiteral("Start Searching"));
    }

    // Only spaces around the phrase make it blank; anything else is searched for.
    void onlySpacesMakeABlankPhrase_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("spaces") << "   " << true;
        QTest::newRow("a tab") << "\t" << false;
        QTest::newRow("a line break") << "\n" << false;
        QTest::newRow("a no-break space") << u"\u00a0"_qs << false;
    }
    void onlySpacesMakeABlankPhrase() {
        QFETCH(QString, phrase);
        QFETCH(bool, blank);
        Run r;
        const QString a = r.file("a.txt", "no blanks");
        r.input.append(a);
        r.search(phrase);
        if (blank) {
            QCOMPARE(r.window.calls, QStringList{"message Input search for what phrase."});
            QCOMPARE(r.loop.yields, 0);
        } else {
            QCOMPARE(r.window.calls.last(), QStringLiteral("caption Start Searching"));
            QCOMPARE(itemTexts(r.results), QStringList{a});
        }
    }

    // The bar's value is the file's place against the entries there are at that moment.
    void progressCountsTheEntriesThereAreNow() {
        Run r;
        const QString a = r.file("a.txt", "x");
        r.input.appendBatch({a, a, a, a});
        r.loop.onYield = [&](int k) {
            if (k == 1)
                r.input.removeBatch({3, 4});
        };
        r.search("word");
        QStringList progress = r.window.calls.filter(QStringLiteral("progress "));
        QCOMPARE(progress, (QStringList{"progress 25", "progress 100", "progress 0"}));
        QCOMPARE(itemTexts(r.results), (QStringList{a, a}));
    }

    // A click during a yield asks for the stop: the file after it is not read, the button
    // shows its caption again at once.
    void aStopIsTakenBeforeTheNextFile_data() {
        QTest::addColumn<int>("stopAtFile");
        QTest::newRow("before the first file") << 1;
        QTest::newRow("before the third file") << 3;
    }
    void aStopIsTakenBeforeTheNextFile() {
        QFETCH(int, stopAtFile);
        Run r;
        QStringList paths;
        for (int i = 1; i <= 4; ++i)
            paths << r.file(QStringLiteral("f%1.txt").arg(i), "nothing");
        r.input.appendBatch(paths);
        int file = 0;
        r.loop.onYield = [&](int) {
            if (++file == stopAtFile) {
                QVERIFY(r.run.clickStops());
                r.click();
                QCOMPARE(r.window.caption, QStringLiteral("Start Searching"));
                QVERIFY(!r.run.clickStops());
            }
        };
        r.search("word");
        QCOMPARE(itemTexts(r.results), paths.mid(0, stopAtFile - 1));
        QCOMPARE(r.window.calls.filter(QStringLiteral("message")), QStringList{"message Done."});
        QVERIFY(r.run.stopRequested());
    }

    // A file that cannot be read is reported at the reading step, and the run goes on.
    void aFailureIsReportedAndTheRunGoesOn() {
        Run r;
        const QString good = r.file("good.txt", "lacks it");
        r.input.appendBatch({r.files.path("missing.txt"), good});
        r.search("word");
        QCOMPARE(r.report.shown, QStringList{"here File not found@130"});
        QCOMPARE(itemTexts(r.results), QStringList{good});
    }

    // The phrase and the case mode are read for every file anew.
    void phraseAndCaseModeApplyFromTheNextFile() {
        Run r;
        const QString a = r.file("a.txt", "ALPHA");
        const QString b = r.file("b.txt", "ALPHA");
        r.input.appendBatch({a, b});
        r.loop.onYield = [&](int k) {
            if (k == 2) {
                r.window.phraseText = QStringLiteral("alpha");
                r.window.matching = false;
            }
        };
        r.search("beta");
        QCOMPARE(itemTexts(r.results), QStringList{a});
    }

    void anEmptyListEndsAtOnce() {
        Run r;
        r.search("word");
        QCOMPARE(r.window.calls,
                 (QStringList{"hourglass", "caption Stop", "message No folders added.",
                              "caption Start Searching", "normal pointer"}));
        QVERIFY(r.run.stopRequested());
    }
};

QTEST_GUILESS_MAIN(TestSearchRunSequence)
#include "test_search_run_sequence.moc"
