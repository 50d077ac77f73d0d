// SPDX-License-Identifier: GPL-3.0-or-later
// "Add All Files In Folder" over a tree of 200,000 files against `find ROOT -type f -name
// '*.txt'` over the same tree, both with a warm cache.
//
//   bench_folder_scan [ROOT] [FILES]
//
// Without ROOT a tree is built in a temporary folder (and removed afterwards); an existing ROOT
// is scanned as it is.
#include "BenchWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Ten folders of ten folders of twenty folders, a hundred files in each of the last; four in
// five are text files.
void buildTree(const QString& root, int files) {
    const int leaves = 10 * 10 * 20;
    const int perLeaf = std::max(1, files / leaves);
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 20; ++c) {
                const QString folder =
                    QStringLiteral("%1/dept%2/project%3/task%4").arg(root).arg(a).arg(b).arg(c);
                QDir().mkpath(folder);
                for (int i = 0; i < perLeaf; ++i) {
                    QFile f(QStringLiteral("%1/file%2.%3")
                                .arg(folder)
                                .arg(i, 4, 10, QLatin1Char('0'))
                                .arg(i % 5 == 4 ? "doc" : "txt"));
                    f.open(QIODevice::WriteOnly);
                }
            }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir temp;
    QString root = args.value(1);
    if (root.isEmpty()) {
        root = temp.path() + QStringLiteral("/tree");
        const int files = args.value(2, QStringLiteral("200000")).toInt();
        std::printf("building a tree of %d files in %s\n", files, qPrintable(root));
        buildTree(root, files);
    }
    const QStringList findArgs{root, QStringLiteral("-type"), QStringLiteral("f"),
                               QStringLiteral("-name"), QStringLiteral("*.txt")};
    runQuietly(QStringLiteral("find"), findArgs); // warms the cache
    const double findMs = medianMs(5, [&] { runQuietly(QStringLiteral("find"), findArgs); });

    BenchWindow w;
    int rows = 0;
    int yields = 0;
    // The longest stretch in which the window got no chance to handle its events.
    QElapsedTimer sinceYield;
    qint64 longestStretchNs = 0;
    w.fakes.loop.onYield = [&](int) {
        longestStretchNs = std::max(longestStretchNs, sinceYield.nsecsElapsed());
        sinceYield.start();
    };
    const double scanMs = medianMs(5, [&] {
        sinceYield.start();
        w.form.ListView1->items().clear();
        w.fakes.loop.yields = 0;
        w.fakes.boxes.inputs.push_back(QStringLiteral("txt"));
        w.fakes.dialogs.folderAnswers.push_back(root);
        w.form.PushButton3_Click();
        longestStretchNs = std::max(longestStretchNs, sinceYield.nsecsElapsed());
        QCoreApplication::processEvents(); // the rows reach the view
        rows = w.form.ListView1->items().count();
        yields = w.fakes.loop.yields;
    });
    std::printf("find -type f -name '*.txt': %8.1f ms\n", findMs);
    std::printf("folder scan (%d rows, %d yields): %8.1f ms\n", rows, yields, scanMs);
    std::printf("ratio scan / find: %.2f (at most 2)\n", scanMs / findMs);
    std::printf("longest time without handling events: %.1f ms\n",
                static_cast<double>(longestStretchNs) / 1e6);
    return scanMs <= 2 * findMs ? 0 : 1;
}
