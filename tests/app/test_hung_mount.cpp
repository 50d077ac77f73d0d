// SPDX-License-Identifier: GPL-3.0-or-later
// A drop and the sample files on a file system that stops answering (a user-space file system,
// the kind sshfs and many network mounts are, stopped with SIGSTOP) never hold the window's
// thread in the kernel: it waits for the file system with its events answered.
#include "app/SampleFiles.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Whether a file system is mounted on the folder, as the kernel's table tells: a look that
// asks no file system.
bool isMountPoint(const QString& folder) {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = ' ' + QFile::encodeName(folder) + ' ';
    return table.readAll().contains(wanted);
}

// A folder seen through bindfs, run by the test in the foreground so that it can stop the file
// system and let it go on. Its end lets the file system answer again and unmounts it.
class StoppableMount {
  public:
    StoppableMount(const QString& tree, const QString& mountPoint) : mountPoint_(mountPoint) {
        QDir().mkpath(mountPoint);
        bindfs_.setProcessChannelMode(QProcess::ForwardedChannels);
        bindfs_.start(QStringLiteral("bindfs"), {QStringLiteral("-f"), tree, mountPoint});
        if (!bindfs_.waitForStarted())
            return;
        for (int k = 0; k < 1000 && !isMountPoint(mountPoint_); ++k) {
            if (bindfs_.state() != QProcess::Running)
                return;
            QTest::qWait(10);
        }
        mounted_ = isMountPoint(mountPoint_);
    }
    ~StoppableMount() {
        if (bindfs_.state() == QProcess::NotRunning)
            return;
        resume();
        QProcess::execute(QStringLiteral("fusermount3"),
                          {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint_});
        if (isMountPoint(mountPoint_))
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint_});
        if (!bindfs_.waitForFinished(5000)) {
            bindfs_.kill();
            bindfs_.waitForFinished();
        }
    }
    StoppableMount(const StoppableMount&) = delete;
    StoppableMount& operator=(const StoppableMount&) = delete;

    bool mounted() const { return mounted_; }
    void stop() { ::kill(static_cast<pid_t>(bindfs_.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(bindfs_.processId()), SIGCONT); }

  private:
    QString mountPoint_;
    QProcess bindfs_;
    bool mounted_ = false;
};

// Lets a stopped file system go on after a while, should the window's thread wait in the kernel
// for it: the test then fails instead of hanging.
class Rescue {
  public:
    explicit Rescue(StoppableMount& mount)
        : thread_([this, &mount] {
              std::unique_lock lock(mutex_);
              if (!wake_.wait_for(lock, std::chrono::seconds(5), [this] { return ended_; })) {
                  rescued_ = true;
                  mount.resume();
              }
          }) {}
    ~Rescue() { end(); }
    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;

    // Whether it had to let the file system go on; ends the wait.
    bool end() {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return rescued_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ended_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

} // namespace

class TestHungMount : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void windowWaitsWithItsEventsAnswered_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("a dropped folder") << "drop folder";
        QTest::newRow("a dropped file") << "drop file";
        QTest::newRow("the samples recorded at the first start") << "first start";
        QTest::newRow("the samples loaded") << "load samples";
    }
    void windowWaitsWithItsEventsAnswered() {
        QFETCH(QString, action);
        if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty() ||
            ::access("/dev/fuse", R_OK | W_OK) != 0)
            QSKIP("no bindfs or no /dev/fuse here");
        QTemporaryDir dir;
        const QString tree = dir.filePath(QStringLiteral("tree"));
        const QString mountPoint = dir.filePath(QStringLiteral("mount"));
        put(tree + QStringLiteral("/sub/found.txt"), "nothing here\n");
        put(tree + QStringLiteral("/sample.txt"), "nothing here\n");
        StoppableMount mount(tree, mountPoint);
        if (!mount.mounted())
            QSKIP("bindfs cannot mount here");

        FormHarness h;
        // The samples folder beside the program is the mount.
        QVERIFY(QFile::link(mountPoint, SamplesFolder(h.fakes.programFolder())));
        const QString sample = SamplesFolder(h.fakes.programFolder()) + "/sample.txt";
        if (action != "first start") {
            // Recorded at an earlier start, so that nothing of the mount is looked at before
            // it stops (the kernel would answer a look it made lately from its cache).
            h.fakes.settings->WriteSetting(
                SampleSnapshotKey, ScrambleText(sample, QString::fromLatin1(SampleRecordKey),
                                                h.fakes.services().codePage, h.fakes.loop));
        }
        Form1* f = action == "first start" ? nullptr : &h.load();

        // The first time the window's thread waits for the file system with its events answered,
        // the file system answers again.
        int waitsWhileStopped = 0;
        bool stopped = false;
        h.fakes.loop.onWaitYield = [&](int) {
            if (stopped) {
                ++waitsWhileStopped;
                stopped = false;
                mount.resume();
            }
        };
        mount.stop();
        stopped = true;
        Rescue rescue(mount);
        QStringList expected;
        if (action == "drop folder") {
            f->ListView1_OLEDragDrop(DropData(QStringList{mountPoint + QStringLiteral("/sub")}));
            expected = QStringList{mountPoint + QStringLiteral("/sub/found.txt")};
        } else if (action == "drop file") {
            f->ListView1_OLEDragDrop(
                DropData(QStringList{mountPoint + QStringLiteral("/sample.txt")}));
            expected = QStringList{mountPoint + QStringLiteral("/sample.txt")};
        } else if (action == "first start") {
            f = &h.load();
        } else {
            f->PushButton13->click();
            expected = QStringList{sample};
        }
        QVERIFY2(!rescue.end(),
                 "the window's thread waited in the kernel for the stopped file system");
        QCOMPARE(waitsWhileStopped, 1);
        QCOMPARE(itemTexts(f->ListView1->items()), expected);
        if (action == "first start") {
            // What was recorded is what "Load Sample/Example Files" adds.
            f->PushButton13->click();
            QCOMPARE(itemTexts(f->ListView1->items()), QStringList{sample});
        }
        QVERIFY(h.fakes.boxes.texts().filter(QStringLiteral(" at line ")).isEmpty());
    }
};

QTEST_MAIN(TestHungMount)
#include "test_hung_mount.moc"
