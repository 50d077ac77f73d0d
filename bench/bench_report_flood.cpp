// SPDX-License-Identifier: GPL-3.0-or-later
// A search run on the real window over entries that alternate between a file lacking the phrase
// and a file that does not exist, so that every second entry brings a real error report, each
// answered as soon as it shows. Prints the processor time per report for runs of growing length,
// with and without a long results list behind them: a flood of reports must cost the same per
// report however long it goes on.
// Usage: bench_report_flood [REPORTS...]   (default 250 500 1000 2000)
#include "app/Form1.h"
#include "bench/BenchServices.h"
#include "platform/QtServices.h"
#include "platform/testing/FakeServices.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Answers every box the moment it shows, as a user holding Enter would.
class AnswerAtOnce : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched))
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }
};

double msPerReport(int reports, int resultsBefore, const QString& lacking, const QString& dir) {
    FakeServices fakes("UTF-8");
    QtMessageBoxes boxes(fakes.modality);
    QtEventLoop loop;
    Services services = servicesOver(fakes, boxes, loop);
    Form1 form(services);
    form.Form_Load();
    form.show();
    QStringList before;
    for (int i = 0; i < resultsBefore; ++i)
        before << QStringLiteral("/earlier/run/file-%1.txt").arg(i);
    form.ListView2->items().appendBatch(before);
    QStringList entries;
    for (int i = 0; i < reports; ++i)
        entries << lacking << dir + QStringLiteral("/missing-%1.txt").arg(i);
    form.ListView1->items().appendBatch(entries);
    form.Text1->setPlainText(QStringLiteral("needle"));
    QCoreApplication::processEvents();

    // Processor time: the machine may be busy with other work.
    const std::clock_t start = std::clock();
    form.PushButton1->click();
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (form.ListView2->items().count() != resultsBefore + reports)
        std::fprintf(stderr, "unexpected results: %d\n", form.ListView2->items().count());
    return ms / reports;
}

// The offscreen platform warns at every box that it cannot raise it.
void dropPlatformWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformWarnings);
    QApplication app(argc, argv);
    AnswerAtOnce answer;
    app.installEventFilter(&answer);
    QTemporaryDir dir;
    const QString lacking = dir.filePath(QStringLiteral("lacking.txt"));
    QFile file(lacking);
    if (!file.open(QIODevice::WriteOnly) || file.write("no such phrase here") < 0)
        return 2;
    file.close();

    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {250, 500, 1000, 2000};
    for (int resultsBefore : {0, 200'000})
        for (int reports : counts)
            std::printf("%5d reports, %6d results before: %.2f ms of processor time per report\n",
                        reports, resultsBefore,
                        msPerReport(reports, resultsBefore, lacking, dir.path()));
    return 0;
}
