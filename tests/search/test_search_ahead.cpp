// SPDX-License-Identifier: GPL-3.0-or-later
// The search run with workers judging ahead of it gives exactly what the run alone gives: the
// same rows in the same order, the same reports, the same progress, whatever is changed while
// it runs. Also run under ThreadSanitizer.
#include "ProcessReads.h"
#include "RecordingWindow.h"
#include "SearchFixture.h"
#include "support/ListTexts.h"

#include <QDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Parts this small make files of a few hundred KiB split into many.
SearchAheadLimits smallLimits(int judges) {
    SearchAheadLimits limits;
    limits.judges = judges;
    limits.hinters = 2;
    limits.filesAhead = 40;
    limits.bytesAhead = 256 * 1024;
    limits.splitFrom = 64 * 1024;
    limits.partSize = 16 * 1024;
    return limits;
}

// A few hundred files of the kinds the search meets: the phrase in either case, in UTF-16 of
// either order, in Cyrillic, near the start, across the boundary between two parts of a large
// file, or nowhere; empty files, missing ones, a folder and a pipe.
QStringList makeTree(const FileFixture& files) {
    const QByteArray filler(16 * 1024, 'x');
    QStringList paths;
    for (int k = 0; k < 300; ++k) {
        const QString name = QStringLiteral("f%1.txt").arg(k, 3, 10, QLatin1Char('0'));
        QByteArray bytes;
        switch (k % 12) {
        case 0:
            bytes = "alpha needle omega";
            break;
        case 1:
            bytes = "ALPHA NEEDLE OMEGA";
            break;
        case 2:
            bytes = "nothing here";
            break;
        case 3:
            bytes = utf16File(QStringLiteral("a Needle in UTF-16"), k % 2 == 0);
            break;
        case 4:
            bytes = QString::fromUtf16(u"\u0416\u0443\u043a and needle").toUtf8();
            break;
        case 5: // the phrase across the boundary of two parts
            bytes = filler.repeated(3 + k % 4).chopped(3) + "needle" + filler;
            break;
        case 6: // large, in UTF-16, the phrase across a part boundary
            bytes = utf16File(QString(8 * 1024 * 5 - 2, QLatin1Char('y')) + "NEEDLE" +
                                  QString(9000, QLatin1Char('y')),
                              k % 2 == 1);
            break;
        case 7:
            bytes = filler.repeated(5 + k % 3); // large, without the phrase
            break;
        case 8:
            break; // empty
        case 9:
            paths << files.path(name); // missing
            continue;
        case 10:
            bytes = QString::fromUtf16(u"\u0436\u0443\u043a").toUtf8().repeated(3);
            break;
        case 11:
            bytes = filler.repeated(6) + "Needle"; // the phrase in the last part
            break;
        }
        paths << files.write(name, bytes);
    }
    QDir().mkpath(files.path(QStringLiteral("folder")));
    paths.insert(17, files.path(QStringLiteral("folder")));
    paths.insert(33, files.fifo(QStringLiteral("pipe")));
    return paths;
}

// What changes while a run goes on, at the first yield after the run put up the file with
// that number (counted from 1).
using Change = std::function<void(struct Run&, int file)>;

struct Run : RecordedRun {
    Run(const SearchAheadLimits& limits, const QStringList& paths) : RecordedRun(limits) {
        input.appendBatch(paths);
        loop.onYield = [this](int) {
            const int file =
                static_cast<int>(window.calls.filter(QStringLiteral("text Processing")).size());
            if (file != lastFile) {
                lastFile = file;
                if (change)
                    change(*this, file);
            }
        };
    }
    // What the user sees of the run: rows, reports, the bar and the boxes.
    QStringList seen() const {
        QStringList out = itemTexts(results);
        out << report.shown;
        for (const QString& call : window.calls)
            if (!call.startsWith(QLatin1String("show now")) &&
                !call.startsWith(QLatin1String("hourglass")))
                out << call;
        return out;
    }

    Change change;
    int lastFile = 0;
};

} // namespace

class TestSearchAhead : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { paths = makeTree(files); }

    void sameAsTheRunAlone_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("change");
        for (const bool matchCase : {true, false}) {
            const char* mode = matchCase ? "matching case" : "ignoring case";
            for (const char* change : {"nothing", "phrase", "match case", "entries removed",
                                       "entry edited", "entries added", "stop"})
                QTest::addRow("%s changed, %s", change, mode) << matchCase << QString(change);
        }
    }
    void sameAsTheRunAlone() {
        QFETCH(bool, matchCase);
        QFETCH(QString, change);
        const Change changeOf = [&](Run& r, int file) {
            if (change == "phrase" && file == 40)
                r.window.phraseText = QString::fromUtf16(u"\u0416\u0423\u041a");
            if (change == "match case" && file == 60)
                r.window.matching = !r.window.matching;
            if (change == "entries removed" && file == 30)
                r.input.removeBatch({31, 32, 35, 80, 81, 82, 200});
            if (change == "entry edited" && file == 50) {
                r.input.setText(51, paths[0]);
                r.input.setText(70, paths[2]);
            }
            if (change == "entries added" && file == 290)
                r.input.appendBatch(paths.mid(0, 24));
            if (change == "stop" && file == 120)
                r.click();
        };
        Run alone(smallLimits(0), paths);
        alone.change = changeOf;
        alone.search(QStringLiteral("needle"), matchCase);
        Run ahead(smallLimits(3), paths);
        ahead.change = changeOf;
        ahead.search(QStringLiteral("needle"), matchCase);
        QCOMPARE(ahead.seen(), alone.seen());
        QVERIFY(!itemTexts(alone.results).isEmpty());
    }

    // A file that changes after a worker judged it is judged again when the run comes to it.
    void aFileChangedMeanwhileIsJudgedAgain() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 30; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), "lacks it");
        const QString changing = list[20];
        const QString vanishing = list[25];
        Run r(smallLimits(2), list);
        r.change = [&](Run&, int file) {
            if (file != 10)
                return;
            // The workers have long judged both by now.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            own.write(QStringLiteral("g20.txt"), "now it holds the needle, and is longer");
            QFile::remove(vanishing);
        };
        r.search(QStringLiteral("needle"), true);
        QVERIFY(!itemTexts(r.results).contains(changing));
        QVERIFY(!itemTexts(r.results).contains(vanishing));
        QCOMPARE(r.report.shown, QStringList{"here File not found@130"});
    }

    // While the run stays at one file, the workers read no further ahead than the bytes of the
    // window allow: here two files of 16 MiB beside the one the run waits for.
    void workersReadNoFurtherThanTheWindow() {
        FileFixture own;
        constexpr qint64 FileSize = qint64(16) << 20;
        QStringList list{own.write(QStringLiteral("first.txt"), "lacks it")};
        for (int k = 0; k < 16; ++k) {
            const QString big = own.write(QStringLiteral("big%1.bin").arg(k), "");
            QVERIFY(QFile::resize(big, FileSize));
            list << big;
        }
        SearchAheadLimits limits = smallLimits(2);
        limits.bytesAhead = 2 * FileSize;
        limits.splitFrom = uint64_t(1) << 30; // whole files, one reader each
        Run r(limits, list);
        qint64 readMeanwhile = -1;
        r.change = [&](Run&, int file) {
            if (file != 2)
                return;
            // The run holds still at its second file (the first asked for the rest) while the
            // workers go ahead.
            const qint64 before = bytesReadByThisProcess();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            readMeanwhile = bytesReadByThisProcess() - before;
        };
        r.search(QStringLiteral("needle"), true);
        if (readMeanwhile < 0)
            QSKIP("the kernel does not count this process's reads");
        QCOMPARE_LT(readMeanwhile, 4 * FileSize);
        QCOMPARE(itemTexts(r.results), list);
    }

    // Once the run has ended, by a stop or at its end, no worker reads on.
    void noWorkerReadsAfterTheRun() {
        FileFixture own;
        const QString big = own.write(QStringLiteral("big.bin"), "");
        QVERIFY(QFile::resize(big, qint64(8) << 30));
        QStringList list{own.write(QStringLiteral("small.txt"), "lacks it")};
        for (int k = 0; k < 8; ++k)
            list << big;
        SearchAheadLimits limits = smallLimits(2);
        limits.bytesAhead = qint64(64) << 30;
        limits.splitFrom = uint64_t(1) << 30;
        limits.partSize = uint64_t(1) << 30;
        Run r(limits, list);
        r.change = [&](Run& run, int file) {
            if (file == 2) {
                // The workers are reading the large files by now.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                run.click();
            }
        };
        r.search(QStringLiteral("needle"), true);
        // A read under way when the run ended may still finish; none starts after it. (Reading
        // the count is a read of its own, of a few hundred bytes.)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const qint64 settled = bytesReadByThisProcess();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY(bytesReadByThisProcess() - settled < 4096);
        QCOMPARE(itemTexts(r.results), QStringList{list[0]});
    }

  private:
    FileFixture files;
    QStringList paths;
};

QTEST_GUILESS_MAIN(TestSearchAhead)
#include "test_search_ahead.moc"
