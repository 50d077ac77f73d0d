// SPDX-License-Identifier: GPL-3.0-or-later
// Times the work on the results and the input list that grows with the number of rows: the two
// phrase filters, writing the results file, building the clipboard text and the sample test for
// an entry already present, each on a shown list of a million rows. The filters are also set
// against removing the same rows one at a time from the highest position down, on a list small
// enough for that to finish.
#include "app/SampleFiles.h"
#include "platform/EventLoop.h"
#include "platform/ListView.h"
#include "results/ClipboardCopy.h"
#include "results/ResultsFile.h"
#include "search/ContainmentFilters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// The handlers' yields, as the window runs them.
class ProcessEvents : public EventLoop {
  public:
    // Each yield hands control to Qt, so timings taken with this loop also pay for the repaints
    // and other events that queue up between yields.
    void yield() override { QCoreApplication::processEvents(); }
};
// Only the work itself.
class NoYield : public EventLoop {
  public:
    // The baseline: the same work with yields that do nothing, so the gap to ProcessEvents is what
    // the yields cost.
    void yield() override {}
};

// Builds rows paths in which each thousand consecutive rows share a folder; for example, i = 1234
// gives folder-1/File-1234.txt.
QStringList paths(int rows) {
    QStringList texts;
    texts.reserve(rows);
    for (int i = 0; i < rows; ++i)
        texts << QStringLiteral("/home/user/Projects/Corpus/folder-%1/File-%2.txt")
                     .arg(i / 1000)
                     .arg(i);
    return texts;
}

// Fills and shows a list, then lets its first paint run before any timer starts, so that this
// paint is not counted as part of the measured work.
struct ShownList {
    explicit ShownList(const QStringList& texts) {
        list.resize(520, 121);
        list.items().addColumnHeader(QStringLiteral("Results"));
        list.items().appendBatch(texts);
        list.show();
        QCoreApplication::processEvents();
    }
    ListView list;
};

// Events are processed before the clock is read, so the result includes the view catching up with
// what the work changed.
qint64 timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return timer.elapsed();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The first argument replaces the million rows, and the second replaces the size of the list
    // used for the one-at-a-time comparison.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int smallRows = argc > 2 ? std::atoi(argv[2]) : 50'000;
    const QStringList texts = paths(rows);
    const CodePage codePage = CodePage::named("UTF-8");
    NoYield noYield;
    ProcessEvents processEvents;

    {
        // Each block builds its own ShownList from the full texts and drops it at the closing
        // brace, so every case starts from the same untouched list.
        ShownList shown(texts);
        // "file-1" in any case: about one row in nine holds it.
        const qint64 ms =
            timed([&] { RemoveEntriesContaining(shown.list.items(), QStringLiteral("file-1")); });
        std::printf("remove containing:      %7d rows in %6lld ms, %d left\n", rows,
                    static_cast<long long>(ms), shown.list.items().count());
    }
    {
        ShownList shown(texts);
        const qint64 ms = timed(
            [&] { RemoveEntriesNotContaining(shown.list.items(), QStringLiteral("FOLDER-99")); });
        std::printf("remove not containing:  %7d rows in %6lld ms, %d left\n", rows,
                    static_cast<long long>(ms), shown.list.items().count());
    }
    {
        // The same first smallRows rows go into both lists, so the one-pass and one-at-a-time
        // removals face identical input.
        const QStringList few = texts.mid(0, smallRows);
        ShownList onePass(few);
        const qint64 batched =
            timed([&] { RemoveEntriesContaining(onePass.list.items(), QStringLiteral("file-1")); });
        ShownList oneByOne(few);
        const qint64 single = timed([&] {
            const QString lowered = QStringLiteral("file-1");
            // Rows are numbered from 1, and the loop runs from the last row down, so removing row
            // i never shifts a row that has not been checked yet.
            for (int i = oneByOne.list.items().count(); i >= 1; --i)
                if (oneByOne.list.items().text(i).toLower().contains(lowered))
                    oneByOne.list.items().remove(i);
        });
        // The divisor is at least 1 ms, so a one-pass removal that measures 0 ms cannot cause a
        // division by zero.
        std::printf("remove containing:      %7d rows: one pass %lld ms, one at a time %lld ms "
                    "(%.0fx)\n",
                    smallRows, static_cast<long long>(batched), static_cast<long long>(single),
                    static_cast<double>(single) / std::max<qint64>(batched, 1));
    }
    {
        ShownList shown(texts);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.txt"));
        // Writes every shown row through ResultsFile, calling the given loop's yield before each
        // row; closing the file is inside the timed work.
        auto save = [&](EventLoop& loop) {
            return timed([&] {
                ResultsFile file(path, codePage);
                const int count = shown.list.items().count();
                for (int row = 1; row <= count; ++row) {
                    loop.yield();
                    file.writeLine(shown.list.items().text(row));
                }
                file.close();
            });
        };
        const qint64 bare = save(noYield);
        const qint64 yielding = save(processEvents);
        // The file size is read after the yielding run, which wrote last.
        std::printf("save:                   %7d rows in %6lld ms, %lld ms with a yield per row, "
                    "%lld bytes\n",
                    rows, static_cast<long long>(bare), static_cast<long long>(yielding),
                    static_cast<long long>(QFileInfo(path).size()));

        // The text is kept outside the lambdas so its length can be printed after both runs.
        QString text;
        const qint64 copyBare =
            timed([&] { text = ListClipboardText(shown.list.items(), noYield); });
        const qint64 copyYielding =
            timed([&] { text = ListClipboardText(shown.list.items(), processEvents); });
        std::printf("clipboard text:         %7d rows in %6lld ms, %lld ms with its yields, "
                    "%lld characters\n",
                    rows, static_cast<long long>(copyBare), static_cast<long long>(copyYielding),
                    static_cast<long long>(text.size()));

        // No row lies under /not/a/sample/, so each of the ten tests should miss; a hit sets found
        // and makes the program exit with 1.
        bool found = false;
        const qint64 lookup = timed([&] {
            for (int i = 0; i < 10; ++i)
                found |=
                    ListHasEntry(shown.list.items(), QStringLiteral("/not/a/sample/%1").arg(i));
        });
        std::printf("sample entry test:      %7d rows, 10 misses in %lld ms\n", rows,
                    static_cast<long long>(lookup));
        if (found)
            return 1;
    }
    return 0;
}
