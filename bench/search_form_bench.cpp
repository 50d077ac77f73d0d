// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a whole search run on the real main window, headless: fills the input list from a list
// file, types the phrase, sets "Match Case", clicks "Start Searching" (the "Done." box is
// answered at once, the program's own yield runs) and prints the results list, one entry per line.
// With --single-thread the run judges every file itself, without workers ahead of it; --no-hints
// turns off the threads that ask the system to read upcoming files. At the end it tells, on
// standard error, how many threads the process runs then (the hinting threads start only where a
// read came from the disk) and the most address space it took.
//
//     search_form_bench LIST-FILE PHRASE [--ignore-case] [--single-thread] [--no-hints]
#include "app/Form1.h"
#include "bench/BenchServices.h"
#include "platform/MemoryReuse.h"
#include "platform/QtServices.h"
#include "platform/testing/FakeServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// A figure of this process from the kernel's status file (the first number after `key`); -1 where
// the kernel does not tell.
long processStatus(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s LIST-FILE PHRASE [--ignore-case] [--single-thread] [--no-hints]\n",
                     argv[0]);
        return 2;
    }
    keepFreedMemoryForReuse(); // as the program does when it starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool ignoreCase = false;
    bool singleThread = false;
    bool noHints = false;
    for (int i = 3; i < argc; ++i) {
        ignoreCase = ignoreCase || std::strcmp(argv[i], "--ignore-case") == 0;
        singleThread = singleThread || std::strcmp(argv[i], "--single-thread") == 0;
        noHints = noHints || std::strcmp(argv[i], "--no-hints") == 0;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    QStringList paths = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);

    // The boxes are answered by the doubles; yielding is the program's own.
    FakeServices fakes("UTF-8");
    QtEventLoop loop;
    Services services = servicesOver(fakes, fakes.boxes, loop);
    if (singleThread)
        services.searchThreads = 0;
    services.searchHints = !noHints;
    Form1 form(services);
    form.Form_Load();
    form.show(); // painted like a window on screen, progress bar included
    QCoreApplication::processEvents();
    form.ListView1->items().appendBatch(
        std::move(paths)); // handed over, as a list file's loader does
    form.Text1->setPlainText(QString::fromLocal8Bit(argv[2]));
    form.Check4->setChecked(!ignoreCase);
    // The window shows the list and the phrase before anyone can click: that is no part of the
    // run.
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    form.PushButton1->click();
    const qint64 runNs = clock.nsecsElapsed();

    QByteArray out;
    for (int i = 1; i <= form.ListView2->items().count(); ++i)
        out += form.ListView2->items().text(i).toUtf8() + '\n';
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    // The run alone, without starting the program: for comparing with search_engine_bench.
    std::fprintf(stderr, "run-ms %.3f\n", static_cast<double>(runNs) / 1e6);
    std::fprintf(stderr, "threads %ld, address space peak %ld MiB\n", processStatus("Threads:"),
                 processStatus("VmPeak:") / 1024);
    for (const ShownBox& box : fakes.boxes.shown)
        if (box.text != QLatin1String("Done."))
            std::fprintf(stderr, "%s\n", qPrintable(box.text));
    // The program ends at once when its window closes, without tearing the window down.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
