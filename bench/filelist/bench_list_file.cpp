// SPDX-License-Identifier: GPL-3.0-or-later
// "Load List Of Files From Text File" on the real window, shown, until the list has been painted
// with the new rows. Each case runs in a process of its own, so that its peak memory is its own:
//
//   bench_list_file                 both cases below
//   bench_list_file lines [COUNT]   COUNT ordinary paths (1,000,000), beside `wc -l` for scale:
//                                   under a second
//   bench_list_file line [MB]       one line of MB megabytes (50), then a search over it, which
//                                   fails to open the entry: the load under a second and 300 MB
#include "BenchWindow.h"
#include "platform/MemoryReuse.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The wall time, and the processor time, which other work on a shared machine leaves alone.
struct Took {
    double wallMs;
    double cpuMs;
};

Took timed(const std::function<void()>& work) {
    QElapsedTimer wall;
    const double cpuBefore = cpuMs();
    wall.start();
    work();
    return {static_cast<double>(wall.nsecsElapsed()) / 1e6, cpuMs() - cpuBefore};
}

void writeOrdinaryList(const QString& path, int lines) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; i < lines; ++i) {
        chunk += "/home/user/Documents/projects/archive/2021/report-";
        chunk += QByteArray::number(i);
        chunk += ".txt\r\n";
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
}

// One path whose name is all of it but its folder; returns the path's length.
qsizetype writeOneLineList(const QString& path, qsizetype megabytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    const QByteArray folder = "/home/user/";
    QByteArray chunk;
    for (int i = 0; chunk.size() < (1 << 20); ++i)
        chunk += "report-" + QByteArray::number(i) + '-';
    chunk.truncate(1 << 20);
    f.write(folder);
    for (qsizetype i = 0; i < megabytes; ++i)
        f.write(chunk);
    f.write("\r\n");
    return folder.size() + megabytes * chunk.size();
}

// One load through the button, timed until the list is painted.
Took load(BenchWindow& w, const QString& list) {
    return timed([&] {
        w.fakes.dialogs.openAnswers.push_back({list});
        w.form.PushButton8_Click();
        QCoreApplication::processEvents(); // the rows reach the view
        w.form.ListView1->viewport()->repaint();
    });
}

int benchLines(int lines) {
    QTemporaryDir temp;
    const QString list = temp.filePath(QStringLiteral("list.txt"));
    writeOrdinaryList(list, lines);
    runQuietly(QStringLiteral("wc"), {QStringLiteral("-l"), list}); // warms the cache
    const double wcMs = medianMs(5, [&] { runQuietly(QStringLiteral("wc"), {"-l", list}); });

    BenchWindow w;
    int rows = 0;
    std::vector<Took> runs;
    for (int i = 0; i < 5; ++i) {
        w.form.ListView1->items().clear();
        runs.push_back(load(w, list));
        rows = w.form.ListView1->items().count();
    }
    std::sort(runs.begin(), runs.end(),
              [](const Took& a, const Took& b) { return a.wallMs < b.wallMs; });
    const Took median = runs[runs.size() / 2];
    std::printf("wc -l: %8.1f ms\n", wcMs);
    std::printf("list file load (%d rows): %8.1f ms (under 1000; processor %.1f ms), "
                "peak RSS %.0f MB\n",
                rows, median.wallMs, median.cpuMs, peakRssMb());
    return rows == lines && median.wallMs < 1000 ? 0 : 1;
}

int benchOneLine(qsizetype megabytes) {
    QTemporaryDir temp;
    const QString list = temp.filePath(QStringLiteral("list.txt"));
    const qsizetype expected = writeOneLineList(list, megabytes);

    BenchWindow w;
    const double baseMb = peakRssMb();
    const Took loading = load(w, list);
    const double loadedMb = peakRssMb();
    const qsizetype length = w.form.ListView1->items().count() == 1
                                 ? w.form.ListView1->items().text(1).size()
                                 : qsizetype(-1);

    w.form.Text1->setPlainText(QStringLiteral("phrase"));
    const Took searching = timed([&] {
        w.form.PushButton1_Click();
        w.form.repaint();
    });

    std::printf("list file load (one line of %lld characters): %8.1f ms (under 1000; processor "
                "%.1f ms), peak RSS %.0f MB (under 300; %.0f MB before the load)\n",
                static_cast<long long>(length), loading.wallMs, loading.cpuMs, loadedMb, baseMb);
    std::printf("search over that entry, to its error report: %8.1f ms (processor %.1f ms), "
                "peak RSS %.0f MB\n",
                searching.wallMs, searching.cpuMs, peakRssMb());
    return length == expected && loading.wallMs < 1000 && loadedMb < 300 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // as the program does when it starts
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QStringLiteral("lines"))
        return benchLines(args.value(2, QStringLiteral("1000000")).toInt());
    if (mode == QStringLiteral("line"))
        return benchOneLine(args.value(2, QStringLiteral("50")).toLongLong());
    // Both cases, each in a process of its own.
    int failed = 0;
    for (const QString& each : {QStringLiteral("lines"), QStringLiteral("line")}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {each});
        failed |=
            !(p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0);
    }
    return failed;
}
