// SPDX-License-Identifier: GPL-3.0-or-later
// The search run with workers judging ahead of it gives exactly what the run alone gives: the
// same rows in the same order, the same reports, the same progress, whatever is changed while
// it runs. Also run under ThreadSanitizer.
#include "ProcessReads.h"
#include "RecordingWindow.h"
#include "SearchFixture.h"
#include "support/ListTexts.h"
#include "support/WaitingWriter.h"

#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"
#include "search/RunReader.h"
#include "search/SearchAhead.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' own allocator tells what it holds (their header does not come with every
// compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// A window ahead this small is filled and drained many times over by the tree's few hundred files.
SearchAheadLimits smallLimits(int judges) {
    SearchAheadLimits limits;
    limits.judges = judges;
    limits.hinters = 2;
    limits.filesAhead = 40;
    limits.bytesAhead = 256 * 1024;
    return limits;
}

// Tells when files of a folder have been read and closed: with no hinting threads, only a judge
// opens a file ahead of the run, and its close of the file means its verdict is in. A test that
// changes a file "after a worker judged it" waits for this rather than for a while, and so knows
// that the check it is about ran.
class ClosesSeen {
  public:
    explicit ClosesSeen(const QString& folder) : fd_(inotify_init1(IN_CLOEXEC)) {
        if (fd_ < 0 ||
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE) < 0)
            qFatal("no inotify watch on %s", qPrintable(folder));
    }
    ~ClosesSeen() { ::close(fd_); }
    ClosesSeen(const ClosesSeen&) = delete;
    ClosesSeen& operator=(const ClosesSeen&) = delete;

    // Waits (at most 30 s, for a loaded machine) until every named file was closed after
    // reading; false when one was not.
    bool waitFor(QSet<QByteArray> names) {
        for (int k = 0; k < 3000 && !names.isEmpty(); ++k) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 10) <= 0)
                continue;
            alignas(inotify_event) char events[4096];
            const ssize_t n = ::read(fd_, events, sizeof events);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0)
                    names.remove(QByteArray(event->name));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names.isEmpty();
    }

  private:
    int fd_;
};

// A few hundred files of the kinds the search meets: the phrase in either case, in UTF-16 of
// either order, in Cyrillic, near the start, in the middle or at the end of a large file, or
// nowhere; empty files, missing ones, a folder and a pipe.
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
        case 5: // large, the phrase in the middle
            bytes = filler.repeated(3 + k % 4).chopped(3) + "needle" + filler;
            break;
        case 6: // large, in UTF-16, the phrase in the middle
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
            bytes = filler.repeated(6) + "Needle"; // the phrase at the end
            break;
        }
        paths << files.write(name, bytes);
    }
    QDir().mkpath(files.path(QStringLiteral("folder")));
    paths.insert(17, files.path(QStringLiteral("folder")));
    paths.insert(33, files.fifo(QStringLiteral("pipe")));
    return paths;
}

// The bytes the program has allocated and not freed.
size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Waits up to a few seconds for the condition to hold; whether it does.
bool eventually(const std::function<bool()>& condition) {
    for (int k = 0; k < 500; ++k) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// What changes while a run goes on, at the first yield after the run put up the file with
// that number (counted from 1).
using Change = std::function<void(struct Run&, int file)>;

struct Run : RecordedRun {
    Run(const SearchAheadLimits& limits, const QStringList& paths) : RecordedRun(limits) {
        input.appendBatch(paths);
        loop.onYield = [this](int yield) {
            // What a handler that runs at a yield taking input finds.
            if (yield % loop.inputEvery == 0)
                rowsAtInput << results.count();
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
    QList<int> rowsAtInput;
};

} // namespace

class TestSearchAhead : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { paths = makeTree(files); }

    // Also where only every tenth yield takes input, as the window's do: the workers' verdicts
    // then wait for their version checks while the run goes on, and are all in at those yields.
    void sameAsTheRunAlone_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("inputEvery");
        for (const int inputEvery : {1, 10}) {
            for (const bool matchCase : {true, false}) {
                if (inputEvery > 1 && !matchCase)
                    continue;
                const char* mode = matchCase ? "matching case" : "ignoring case";
                for (const char* change :
                     {"nothing", "phrase", "match case", "entries removed", "entry edited",
                      "entry edited with a NUL", "entries added", "stop"})
                    QTest::addRow("%s changed, %s, input every %d", change, mode, inputEvery)
                        << matchCase << QString(change) << inputEvery;
            }
        }
    }
    void sameAsTheRunAlone() {
        QFETCH(bool, matchCase);
        QFETCH(QString, change);
        QFETCH(int, inputEvery);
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
            // The same file's path, cut there by the system: the run reports the entry.
            if (change == "entry edited with a NUL" && file == 50)
                r.input.setText(52, r.input.text(52) + QChar(u'\0'));
            if (change == "entries added" && file == 290)
                r.input.appendBatch(paths.mid(0, 24));
            if (change == "stop" && file == 120)
                r.click();
        };
        Run alone(smallLimits(0), paths);
        alone.loop.inputEvery = inputEvery;
        alone.change = changeOf;
        alone.search(QStringLiteral("needle"), matchCase);
        Run ahead(smallLimits(3), paths);
        ahead.loop.inputEvery = inputEvery;
        ahead.change = changeOf;
        ahead.search(QStringLiteral("needle"), matchCase);
        QCOMPARE(ahead.seen(), alone.seen());
        QCOMPARE(ahead.rowsAtInput, alone.rowsAtInput);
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
        SearchAheadLimits limits = smallLimits(2);
        limits.hinters = 0;
        ClosesSeen closes(own.path(QString()));
        bool judgedBefore = false;
        Run r(limits, list);
        r.change = [&](Run&, int file) {
            if (file != 10)
                return;
            judgedBefore = closes.waitFor({"g20.txt", "g25.txt"});
            own.write(QStringLiteral("g20.txt"), "now it holds the needle, and is longer");
            QFile::remove(vanishing);
        };
        r.search(QStringLiteral("needle"), true);
        QVERIFY2(judgedBefore, "no worker judged the files before they changed");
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
        Run r(limits, list);
        r.change = [&](Run& run, int file) {
            if (file == 2) {
                // The workers are reading the large files by now.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                run.click();
            }
        };
        r.search(QStringLiteral("needle"), true);
        // A read under way when the run ended may still finish, however late a busy machine lets
        // its thread run: a read or two of each judge at most. None starts after it; a judge that
        // read on would take hundreds of reads of the large file meanwhile. (Reading the count is
        // a read of its own, of a few hundred bytes.)
        const qint64 ended = bytesReadByThisProcess();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const qint64 underWay = 2 * qint64(limits.judges) * qint64(FileSearcher::ReadSize);
        QVERIFY(bytesReadByThisProcess() - ended <= underWay + 4096);
        QCOMPARE(itemTexts(r.results), QStringList{list[0]});
    }

    // A FIFO whose writer waits for a reader is reported as a pipe and never opened, by the run
    // or by a worker: the writer still waits afterwards and delivers its record to a later reader.
    void aPipeWithAWaitingWriterIsLeftAlone_data() {
        QTest::addColumn<int>("judges");
        QTest::newRow("the run alone") << 0;
        QTest::newRow("with workers ahead") << 3;
    }
    void aPipeWithAWaitingWriterIsLeftAlone() {
        QFETCH(int, judges);
        FileFixture own;
        const QString fifo = own.fifo(QStringLiteral("records"));
        WaitingWriter writer(fifo, "important-record\n");
        QVERIFY(writer.cameToWait());
        QStringList list = paths;
        list.insert(5, fifo);
        list.insert(200, fifo);
        Run r(smallLimits(judges), list);
        r.search(QStringLiteral("needle"), true);

        const QString pipe = QStringLiteral("here Path/File access error (a pipe, not a file)@130");
        QCOMPARE(r.report.shown.count(pipe), 3); // the tree's own pipe and this one twice
        QVERIFY2(writer.waitsForAReader(), writer.waitsIn().constData());
        bool endedWell = false;
        QCOMPARE(writer.readRecord(endedWell), QByteArray("important-record\n"));
        QVERIFY(endedWell);
    }

    // When the run takes the verdicts that filled the bytes ahead, every judge goes back to
    // work, not only the first one woken.
    void everyJudgeWorksAgainOnceTheBudgetDrains() {
        FileFixture own;
        constexpr int Judges = 4;
        constexpr qint64 Small = qint64(1) << 20;
        QStringList paths;
        for (int k = 0; k < 6; ++k)
            paths << own.write(QStringLiteral("small%1.txt").arg(k), QByteArray(Small, 'x'));
        QStringList huge;
        for (int k = 0; k < Judges; ++k) {
            huge << own.write(QStringLiteral("huge%1.bin").arg(k), "");
            QVERIFY(QFile::resize(huge.back(), qint64(1) << 40)); // sparse: read at once, long
        }
        paths << huge;
        SearchAheadLimits limits = smallLimits(Judges);
        limits.hinters = 0;
        // Once one verdict is in, no judge starts another file.
        limits.bytesAhead = Small;
        SearchAhead ahead(CodePage::named("UTF-8"), limits);
        ahead.restart(QStringLiteral("needle"), true);
        ahead.request(1, paths);
        // The first files fill the bytes ahead, and every judge falls asleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QCOMPARE(descriptorsOn(huge), 0);
        // The run takes every verdict at once and goes on to the large files.
        for (int position = 1; position <= 6; ++position)
            ahead.take(position, paths[position - 1], nullptr);
        QVERIFY2(eventually([&] { return descriptorsOn(huge) == Judges; }),
                 qPrintable(
                     QStringLiteral("%1 of %2 judges read").arg(descriptorsOn(huge)).arg(Judges)));
    }

    // The bytes of the jobs a stop drops count no more: after a stop and a new start, every
    // judge goes to work at once, though the dropped verdicts had filled the bytes ahead.
    void droppedJobsBytesNoLongerCountAfterStopAndStart() {
        FileFixture own;
        constexpr int Judges = 4;
        constexpr qint64 Small = qint64(1) << 20;
        QStringList first;
        for (int k = 0; k < 6; ++k)
            first << own.write(QStringLiteral("small%1.txt").arg(k), QByteArray(Small, 'x'));
        QStringList huge;
        for (int k = 0; k < Judges; ++k) {
            huge << own.write(QStringLiteral("huge%1.bin").arg(k), "");
            QVERIFY(QFile::resize(huge.back(), qint64(1) << 40)); // sparse: read at once, long
        }
        SearchAheadLimits limits = smallLimits(Judges);
        limits.hinters = 0;
        limits.bytesAhead = Small;
        SearchAhead ahead(CodePage::named("UTF-8"), limits);
        // Counted before the judges start: they may read a whole file before the next line.
        const qint64 before = bytesReadByThisProcess();
        ahead.restart(QStringLiteral("needle"), true);
        ahead.request(1, first);
        // The first verdict fills the bytes ahead; no judge starts another file. How many judges
        // got a file before that is the machine's to say (under load the first may be done before
        // the second starts): once a whole file is read and every file let go, the verdicts are
        // in a moment later.
        QVERIFY(eventually([&] {
            return bytesReadByThisProcess() - before >= Small && descriptorsOn(first) == 0;
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ahead.stop();
        ahead.restart(QStringLiteral("needle"), true);
        ahead.request(1, huge);
        QVERIFY2(eventually([&] { return descriptorsOn(huge) == Judges; }),
                 qPrintable(
                     QStringLiteral("%1 of %2 judges read").arg(descriptorsOn(huge)).arg(Judges)));
        ahead.stop();
    }

    // A file that tells no size (a /proc file, which may never end) is left to the run, which
    // reads it under its "Stop": no judge reads it ahead, beyond any budget.
    void aSizelessFileIsNotJudgedByAWorker() {
        const QString endless = QStringLiteral("/proc/%1/pagemap").arg(::getpid());
        if (!QFileInfo(endless).isReadable())
            QSKIP("no such pseudo-file here");
        SearchAheadLimits limits = smallLimits(1);
        limits.hinters = 0;
        SearchAhead ahead(CodePage::named("UTF-8"), limits);
        ahead.restart(QStringLiteral("needle"), true);
        ahead.request(1, {endless});
        // A judge that read it would hold it open now, for long.
        for (int k = 0; k < 30 && descriptorsOn({endless}) == 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        int asked = 0;
        const auto verdict = ahead.take(1, endless, [&] {
            ++asked;
            return false;
        });
        QVERIFY2(!verdict, "a worker judged the sizeless file");
        QCOMPARE(asked, 0);
        ahead.stop();
    }

    // A file dated far ahead (ext4 takes dates up to the year 2446) has a version like any
    // other: a worker's verdict on it is taken, and a change of its time by a nanosecond is seen.
    void aFileDatedInTheYear2300HasAVersion() {
        FileFixture own;
        const QString dated = own.write(QStringLiteral("dated.txt"), "lacks it");
        // The first second of the year 2300 (UTC), and a nanosecond short of its end.
        constexpr int64_t Year2300 = 10'413'792'000;
        const timespec when{time_t(Year2300), 999'999'999};
        const timespec times[2] = {when, when};
        if (::utimensat(AT_FDCWD, QFile::encodeName(dated).constData(), times, 0) != 0)
            QSKIP("this file system takes no such date");
        const std::optional<FileVersion> version = fileVersionOf(dated);
        QVERIFY(version);
        QCOMPARE(version->modified.seconds, Year2300);
        QCOMPARE(version->modified.nanoseconds, int64_t(999'999'999));
        QCOMPARE(fileVersionOf(dated), version);
        const timespec later[2] = {when, {when.tv_sec + 1, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(dated).constData(), later, 0), 0);
        QVERIFY(fileVersionOf(dated) != version);
        Run r(smallLimits(2), {own.write(QStringLiteral("first.txt"), "lacks it"), dated});
        r.search(QStringLiteral("needle"), true);
        QCOMPARE(itemTexts(r.results).size(), 2);
    }

    // The run's entries are those of its start: the workers read none added during the run.
    void noWorkerReadsAnEntryAddedDuringTheRun() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 10; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), "lacks it");
        QDir().mkpath(own.path(QStringLiteral("added")));
        QStringList added;
        for (int k = 0; k < 30; ++k)
            added << own.write(QStringLiteral("added/h%1.txt").arg(k), "lacks it too");
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(own.path(QStringLiteral("added"))),
                                  IN_OPEN) >= 0);
        Run r(smallLimits(2), list);
        r.change = [&](Run& run, int file) {
            if (file == 8)
                run.input.appendBatch(added);
            if (file == 9) // time for the workers to read what they were asked for
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        };
        r.search(QStringLiteral("needle"), true);
        char events[4096];
        const ssize_t opened = ::read(watch, events, sizeof events);
        ::close(watch);
        QCOMPARE(opened, ssize_t(-1)); // nothing to read: no file there was opened
        QCOMPARE(itemTexts(r.results), list);
    }

    // A file rewritten with as many bytes, within the same second, after a worker judged it,
    // is judged again by the run.
    void aSameSizeRewriteIsJudgedAgain() {
        FileFixture own;
        // At the start of a second: the whole test takes a fraction of one.
        const qint64 intoSecond = QDateTime::currentMSecsSinceEpoch() % 1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 - intoSecond));
        QStringList list;
        for (int k = 0; k < 30; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), "lacks it!!");
        SearchAheadLimits limits = smallLimits(2);
        limits.hinters = 0;
        ClosesSeen closes(own.path(QString()));
        bool judgedBefore = false;
        Run r(limits, list);
        r.change = [&](Run&, int file) {
            if (file != 10)
                return;
            judgedBefore = closes.waitFor({"g20.txt"});
            own.write(QStringLiteral("g20.txt"), "needle 123");
        };
        r.search(QStringLiteral("needle"), true);
        QVERIFY2(judgedBefore, "no worker judged the file before it was rewritten");
        QVERIFY(!itemTexts(r.results).contains(list[20]));
        QCOMPARE(itemTexts(r.results).size(), 29);
    }

    // A file of many reads whose last bytes hold the phrase contains it when a worker judged it:
    // the worker reads it to its end, and the run takes its verdict without reading it again.
    void aWorkerFindsThePhraseAtTheEndOfALargeFile() {
        FileFixture own;
        constexpr qint64 Size = qint64(1) << 20;
        const QString first = own.write(QStringLiteral("first.txt"), "lacks it");
        const QString large =
            own.write(QStringLiteral("large.txt"), QByteArray(Size, 'x') + "needle");
        const QString last = own.write(QStringLiteral("last.txt"), "lacks it too");
        Run r(smallLimits(1), {first, large, last});
        qint64 byTheRun = -1;
        r.change = [&](Run&, int file) {
            if (file == 2) // the worker has judged the large file by now
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (file == 3) // the run has taken the large file's verdict
                byTheRun = bytesReadByThreadsNamed(RunReader::ThreadName);
        };
        r.search(QStringLiteral("needle"), true);
        QCOMPARE(itemTexts(r.results), (QStringList{first, last}));
        if (byTheRun < 0)
            QSKIP("the kernel does not count the run's reads");
        QCOMPARE_LT(byTheRun, Size);
    }

    // The workers do judge ahead: the run's reader reads few of the files.
    void theWorkersReadMostFiles() {
        FileFixture own;
        QStringList list;
        constexpr qint64 Size = 256 * 1024;
        for (int k = 0; k < 40; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), QByteArray(Size, 'x'));
        Run r(smallLimits(2), list);
        qint64 byTheRun = -1;
        r.change = [&](Run&, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            byTheRun = std::max(byTheRun, bytesReadByThreadsNamed(RunReader::ThreadName));
        };
        r.search(QStringLiteral("needle"), true);
        if (byTheRun < 0)
            QSKIP("the kernel does not count the run's reads");
        QCOMPARE_LT(byTheRun, Size * list.size() / 2);
        QCOMPARE(itemTexts(r.results), list);
    }

    // The run's own thread opens, looks up and reads nothing: a file system that stops answering
    // holds the run's reader, never the window.
    void theRunsThreadReadsNoFile() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 30; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), QByteArray(64 * 1024, 'x'));
        for (const int judges : {0, 2}) {
            Run r(smallLimits(judges), list);
            const qint64 before = bytesReadByThisThread();
            r.search(QStringLiteral("needle"), true);
            if (before < 0)
                QSKIP("the kernel does not count this thread's reads");
            QCOMPARE_LT(bytesReadByThisThread() - before, 4096); // the count's own read
            QCOMPARE(itemTexts(r.results), list);
        }
    }

    // At most eight judges, and the hinting threads only once a run reads from the disk.
    void threadsStartOnlyWhereNeeded() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 64; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), QByteArray(8192, 'x'));
        const int before = threadsOfThisProcess();
        SearchAheadLimits limits = smallLimits(12);
        limits.hinters = 3;
        Run warm(limits, list);
        // None before a run needs them: a window that never searches runs no helper.
        QCOMPARE(threadsOfThisProcess(), before);
        warm.search(QStringLiteral("needle"), true);
        warm.search(QStringLiteral("needle"), true); // every file in memory now
        QCOMPARE(threadsOfThisProcess(), before + SearchAheadLimits::MostJudges);
        QCOMPARE(itemTexts(warm.results).size(), 2 * list.size());

        for (const QString& path : list)
            dropFromCache(path);
        ReadableFile probe(list[0]);
        if (!probe.startIsOnDisk())
            QSKIP("this file system keeps the files in memory: no read is cold");
        Run cold(limits, list);
        QCOMPARE(threadsOfThisProcess(), before + SearchAheadLimits::MostJudges);
        cold.search(QStringLiteral("needle"), true);
        QCOMPARE(threadsOfThisProcess(),
                 before + 2 * SearchAheadLimits::MostJudges + limits.hinters);
        QCOMPARE(itemTexts(cold.results), list);
    }

    // After a run with a phrase of megabytes, neither the run nor a worker keeps memory
    // sized for it.
    void nothingSizedForThePhraseOutlivesTheRun() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 20; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), "lacks it");
        Run r(smallLimits(3), list);
        const QString phrase(512 * 1024, QLatin1Char(u'q'));
        const size_t before = allocatedBytes();
        r.search(phrase, true);
        QCOMPARE(itemTexts(r.results), list);
        QVERIFY2(eventually([&] { return allocatedBytes() < before + (size_t(1) << 20); }),
                 qPrintable(QStringLiteral("%1 MiB kept").arg((allocatedBytes() - before) >> 20)));
    }

    // Where the process may open few files, the helper threads' files never make the run
    // report a file it can read.
    void fewDescriptorsLeaveNoFileUnread() {
        FileFixture own;
        QStringList list;
        for (int k = 0; k < 200; ++k)
            list << own.write(QStringLiteral("g%1.txt").arg(k), QByteArray(1 << 20, 'x'));
        SearchAheadLimits limits = smallLimits(4);
        limits.bytesAhead = uint64_t(64) << 20; // the judges read all the time
        Run r(limits, list);
        // A first run with descriptors enough, and the failure met: the undefined-behaviour
        // checker tests memory through a pipe the first time it meets a call, and here it would
        // find no descriptors.
        r.search(QStringLiteral("needle"), true);
        r.results.clear();
        QVERIFY(isDescriptorShortage(PlatformError::fromErrno(EMFILE)));
        QVERIFY(isDescriptorShortage(PlatformError::fromErrno(ENFILE)));
        QVERIFY(!isDescriptorShortage(PlatformError::fromErrno(ENOENT)));
        Guard(r.report, QString())(1, [] { throw PlatformError::fromErrno(EMFILE); });
        r.report.shown.clear();
        // One descriptor left free: whenever a judge holds a file, the run can open none.
        QSet<int> used;
        DIR* const fds = ::opendir("/proc/self/fd");
        QVERIFY(fds);
        while (const dirent* entry = ::readdir(fds))
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(fds))
                used.insert(std::atoi(entry->d_name));
        ::closedir(fds);
        int limit = 0;
        for (int free = 0;; ++limit)
            if (!used.contains(limit) && ++free == 2)
                break;
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(limit);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
        r.search(QStringLiteral("needle"), true);
        ::setrlimit(RLIMIT_NOFILE, &saved);
        QVERIFY2(r.report.shown.isEmpty(), qPrintable(r.report.shown.join(QLatin1Char('\n'))));
        QCOMPARE(itemTexts(r.results), list);
    }

  private:
    FileFixture files;
    QStringList paths;
};

QTEST_GUILESS_MAIN(TestSearchAhead)
#include "test_search_ahead.moc"
