// SPDX-License-Identifier: GPL-3.0-or-later
// While a file is written the termination signals wait: the process acts on them, as it would
// have, once the last hold ends. Each case runs in a child process, which the signal ends.
#include "platform/TerminationHold.h"

#include <QTest>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ending {
    QByteArray said; // what the child wrote before it ended
    int status = 0;
};

// Runs the steps in a child process; they tell how far they came through `say`.
Ending inChild(const std::function<void(const std::function<void(const char*)>& say)>& steps) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        qFatal("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        steps([&](const char* text) {
            if (::write(pipeFds[1], text, std::strlen(text)) < 0)
                ::_exit(100);
        });
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    Ending ending;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        ending.said.append(buffer, n);
    ::close(pipeFds[0]);
    ::waitpid(pid, &ending.status, 0);
    return ending;
}

} // namespace

class TestTerminationHold : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void signalWaitsForTheLastHold_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalWaitsForTheLastHold() {
        QFETCH(int, signal);
        const Ending ending = inChild([signal](const auto& say) {
            {
                const TerminationHold outer;
                {
                    const TerminationHold inner;
                    ::raise(signal);
                    say("held;");
                }
                say("inner ended;");
            }
            say("went on after the last hold");
        });
        QCOMPARE(ending.said, QByteArray("held;inner ended;"));
        QVERIFY(WIFSIGNALED(ending.status));
        QCOMPARE(WTERMSIG(ending.status), signal);
    }

    // A signal the process ignores stays ignored.
    void ignoredSignalStaysIgnored() {
        const Ending ending = inChild([](const auto& say) {
            std::signal(SIGTERM, SIG_IGN);
            { const TerminationHold hold; }
            ::raise(SIGTERM);
            say("went on");
        });
        QCOMPARE(ending.said, QByteArray("went on"));
        QVERIFY(WIFEXITED(ending.status));
    }

    // An exit asked for during a hold (the window closed) comes when the hold ends.
    void exitWaitsForTheHold() {
        const Ending ending = inChild([](const auto& say) {
            {
                const TerminationHold hold;
                TerminationHold::exitWhenReleased(3);
                say("held;");
            }
            say("went on after the hold");
        });
        QCOMPARE(ending.said, QByteArray("held;"));
        QVERIFY(WIFEXITED(ending.status));
        QCOMPARE(WEXITSTATUS(ending.status), 3);
    }
};

QTEST_GUILESS_MAIN(TestTerminationHold)
#include "test_termination_hold.moc"
