// "Load List Of Files From Text File" with a list of 1,000,000 paths, beside `wc -l` on the
// same file for scale. The load, rows shown in the list included, should take under a second.
//
//   bench_list_file [LINES]
#include "BenchWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lines = app.arguments().value(1, QStringLiteral("1000000")).toInt();
    QTemporaryDir temp;
    const QString list = temp.filePath(QStringLiteral("list.txt"));
    {
        QFile f(list);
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
    runQuietly(QStringLiteral("wc"), {QStringLiteral("-l"), list}); // warms the cache
    const double wcMs = medianMs(5, [&] { runQuietly(QStringLiteral("wc"), {"-l", list}); });

    BenchWindow w;
    int rows = 0;
    const double loadMs = medianMs(5, [&] {
        w.form.ListView1->clearItems();
        w.fakes.dialogs.openAnswers.push_back({list});
        w.form.PushButton8_Click();
        QCoreApplication::processEvents(); // the rows reach the view
        rows = w.form.ListView1->itemCount();
    });
    std::printf("wc -l: %8.1f ms\n", wcMs);
    std::printf("list file load (%d rows): %8.1f ms (under 1000)\n", rows, loadMs);
    return rows == lines && loadMs < 1000 ? 0 : 1;
}
