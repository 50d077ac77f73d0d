// SPDX-License-Identifier: GPL-3.0-or-later
// While a file is written the termination signals wait: the process acts on them, as it would
// have, once the last hold ends. Each case runs in a child process, which the signal ends.
#include "platform/TerminationHold.h"

#include <QTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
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

// The first line of the thread's file under /proc that starts with `prefix` (all of it if empty).
std::string taskLine(pid_t task, const char* file, const std::string& prefix) {
    std::ifstream in("/proc/self/task/" + std::to_string(task) + '/' + file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return line;
    return {};
}

// Whether the thread is blocked in read(2), as /proc tells (the call's number first).
bool inRead(pid_t task) {
    return taskLine(task, "syscall", {}).rfind(std::to_string(SYS_read) + ' ', 0) == 0;
}

// Whether a SIGTERM sent to the thread still waits to be handled.
bool termPending(pid_t task) {
    const std::string line = taskLine(task, "status", "SigPnd:");
    return line.size() > 8 && (std::stoull(line.substr(8), nullptr, 16) & (1ULL << (SIGTERM - 1)));
}

// Waits until the condition holds, for at most a few seconds.
void waitFor(const std::function<bool()>& condition) {
    for (int k = 0; k < 1000 && !condition(); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

    // A signal the process ignores is not held either: held, it would take the one place a
    // signal is remembered in, and a SIGTERM after it in the same hold would be lost.
    void ignoredSignalLeavesRoomForALaterTerm() {
        const Ending ending = inChild([](const auto& say) {
            std::signal(SIGHUP, SIG_IGN);
            {
                const TerminationHold hold;
                ::raise(SIGHUP);
                ::raise(SIGTERM);
                say("held;");
            }
            say("went on after the hold");
        });
        QCOMPARE(ending.said, QByteArray("held;"));
        QVERIFY(WIFSIGNALED(ending.status));
        QCOMPARE(WTERMSIG(ending.status), SIGTERM);
    }

    // A signal that comes while a save waits in a plain read (a pipe, a network file system)
    // does not make the read fail: the handler is installed to restart the call.
    void readDuringTheHoldIsNotInterrupted() {
        const Ending ending = inChild([](const auto& say) {
            int fds[2];
            if (::pipe(fds) != 0)
                ::_exit(101);
            const pthread_t reader = ::pthread_self();
            const pid_t readerTask = static_cast<pid_t>(::syscall(SYS_gettid));
            const TerminationHold hold;
            std::thread signaller([&] {
                waitFor([&] { return inRead(readerTask); });
                ::pthread_kill(reader, SIGTERM);
                // The handler has run, and the read is made again unless it failed.
                waitFor([&] { return !termPending(readerTask); });
                waitFor([&] { return inRead(readerTask); });
                if (::write(fds[1], "x", 1) != 1)
                    ::_exit(102);
            });
            char byte = 0;
            const ssize_t n = ::read(fds[0], &byte, 1);
            const int err = errno;
            signaller.join();
            say(n == 1 ? "read one byte;"
                       : (err == EINTR ? "read failed: EINTR;" : "read failed;"));
        });
        QCOMPARE(ending.said, QByteArray("read one byte;"));
        QVERIFY(WIFSIGNALED(ending.status));
        QCOMPARE(WTERMSIG(ending.status), SIGTERM);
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
