// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the search engine alone over a list of files and prints those that lack the phrase, one
// per line: what the window's search run does, without the window.
//
//     search_engine_bench LIST-FILE PHRASE [--ignore-case]
#include "platform/MemoryReuse.h"
#include "platform/PlatformError.h"
#include "search/FileSearcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIST-FILE PHRASE [--ignore-case]\n", argv[0]);
        return 2;
    }
    keepFreedMemoryForReuse(); // as the program does when it starts
    const bool ignoreCase = argc > 3 && std::strcmp(argv[3], "--ignore-case") == 0;
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    const QStringList paths = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    const QString phrase = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer clock;
    clock.start();
    FileSearcher searcher(CodePage::named("UTF-8"));
    for (const QString& path : paths) {
        try {
            if (!searcher.contains(path, phrase, !ignoreCase))
                std::printf("%s\n", path.toUtf8().constData());
        } catch (const PlatformError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(e.description()));
        }
    }
    std::fprintf(stderr, "run-ms %.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}
