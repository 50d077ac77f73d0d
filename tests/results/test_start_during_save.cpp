// SPDX-License-Identifier: GPL-3.0-or-later
// "Start Searching" pressed while a save gathers its rows (between two rows), then SIGTERM: no
// run starts inside the save, and the program ends either at once, when the signal comes while
// the rows are gathered (nothing is held over a yield), or right after the save, when it comes
// while the file is written (the signal waits for the file): the old file or the new one whole,
// and no temporary file left. Each case runs the real main window in a child process of its
// own, the test program started again, which the signal ends.
#include "support/FormHarness.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// The rows the results list holds, and the gap between two rows where the button is pressed.
constexpr int Rows = 5000;
constexpr int PressBeforeRow = 3;
const QByteArray OldContent = "the old results\n";

QString rowText(const QString& folder, int row) {
    return folder + QStringLiteral("/files/lacks-%1.txt").arg(row);
}

QByteArray newContent(const QString& folder) {
    QByteArray bytes;
    for (int row = 1; row <= Rows; ++row)
        bytes += rowText(folder, row).toUtf8() + '\n';
    return bytes;
}

QString savedFile(const QString& folder) {
    return folder + QStringLiteral("/out/old.txt");
}

// Tells the test how far the child came: plain writes, which neither buffer nor allocate.
void say(const char* text) {
    if (::write(STDOUT_FILENO, text, std::strlen(text)) < 0)
        ::_exit(100);
}

// Sends SIGTERM to this process as soon as the save's temporary file appears in the folder:
// the signal comes while the file is written.
void terminateWhenWriting(const QString& folder) {
    const int fd = ::inotify_init1(IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE) < 0)
        ::_exit(101);
    std::thread([fd] {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const QByteArray name(event->len ? event->name : "");
                if (name.startsWith(".old.txt.") && name.endsWith(".tmp")) {
                    say("temporary file made;");
                    ::kill(::getpid(), SIGTERM);
                    return;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }).detach();
}

// The child: a save over old.txt, "Start Searching" pressed between two rows, then SIGTERM.
int runChild(const QString& when, const QString& folder) {
    FormHarness h;
    Form1& f = h.load();
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return 102;
    QStringList rows;
    for (int row = 1; row <= Rows; ++row)
        rows << rowText(folder, row);
    f.ListView2->items().appendBatch(rows);
    // A run, were one to start, would have files to judge.
    f.ListView1->items().appendBatch(rows.mid(0, 20));
    f.Text1->setPlainText(QStringLiteral("needle"));
    h.fakes.dialogs.saveAnswers.push_back(savedFile(folder));
    h.fakes.boxes.answers.push_back(MsgAnswer::Yes); // overwrite old.txt
    if (when == QLatin1String("writing"))
        terminateWhenWriting(folder + QStringLiteral("/out"));

    QWindow* window = f.windowHandle();
    const QPoint button = f.PushButton1->mapTo(&f, f.PushButton1->rect().center());
    int depth = 0;
    bool runTold = false;
    h.fakes.loop.onYield = [&](int yield) {
        if (depth > 0) {
            if (!std::exchange(runTold, true))
                say("a yield inside the press: a run;");
            return;
        }
        ++depth;
        if (yield == PressBeforeRow) {
            say("pressed;");
            // Pressed, held as a hand holds a button, released.
            QTest::mousePress(window, Qt::LeftButton, {}, button);
            QTest::mouseRelease(window, Qt::LeftButton, {}, button, 120);
            if (f.PushButton1->caption() != QLatin1String("Start Searching"))
                say("the button reads Stop;");
            if (when == QLatin1String("gathering")) {
                say("terminated;");
                ::kill(::getpid(), SIGTERM);
                say("went on after SIGTERM;");
            }
        }
        --depth;
    };
    f.PushButton2->click();
    say("save returned;");
    // The signal that came during the save is acted on by now; one that is lost leaves the
    // child running on.
    for (int k = 0; k < 1000; ++k)
        ::usleep(10000);
    say("never ended;");
    return 0;
}

struct Ending {
    QByteArray said;
    bool bySigterm = false;
    QString how;
};

Ending runCase(const QString& when, const QString& folder) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setReadChannel(QProcess::StandardOutput);
    child.start(QCoreApplication::applicationFilePath(), {"--child", when, folder});
    Ending ending;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        ending.how = QStringLiteral("did not end");
    }
    ending.said = child.readAllStandardOutput();
    ending.bySigterm = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGTERM;
    if (ending.how.isEmpty())
        ending.how = child.exitStatus() == QProcess::CrashExit
                         ? QStringLiteral("signal %1").arg(child.exitCode())
                         : QStringLiteral("exit %1").arg(child.exitCode());
    const QByteArray errors = child.readAllStandardError();
    if (!ending.bySigterm && !errors.isEmpty())
        qWarning("the child's errors:\n%s", errors.constData());
    return ending;
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestStartDuringSave : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startRefusedAndTermTakenAfterTheSave_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("newFileKept");
        QTest::newRow("SIGTERM while the rows are gathered") << "gathering" << false;
        QTest::newRow("SIGTERM while the file is written") << "writing" << true;
    }
    void startRefusedAndTermTakenAfterTheSave() {
        QFETCH(QString, when);
        QFETCH(bool, newFileKept);
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/out")));
        QFile old(savedFile(folder));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(OldContent);
        old.close();

        const Ending ending = runCase(when, folder);
        const QString said = QString::fromUtf8(ending.said);
        const QString what =
            QStringLiteral("the child said \"%1\" and ended by %2").arg(said, ending.how);
        QVERIFY2(said.startsWith(QStringLiteral("pressed;")), qPrintable(what));
        QVERIFY2(!said.contains(QStringLiteral("a run")), qPrintable(what));
        QVERIFY2(!said.contains(QStringLiteral("Stop")), qPrintable(what));
        QVERIFY2(ending.bySigterm, qPrintable(what));
        QVERIFY2(!said.contains(QStringLiteral("went on")), qPrintable(what));
        QCOMPARE(contentOf(savedFile(folder)), newFileKept ? newContent(folder) : OldContent);
        QCOMPARE(
            QDir(folder + QStringLiteral("/out"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("old.txt")});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestStartDuringSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_start_during_save.moc"
