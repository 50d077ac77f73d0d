// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/ReadableFile.h"
#include "search/FileSearcher.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Judges the files after a search run's current position on worker threads, so that every core
// searches and the disk has many reads to serve, while the run itself stays on the window's
// thread and goes through the entries in order as before. The workers only open and read files:
// the run hands them the entries' texts and takes their verdicts, each only for the same entry
// text, phrase and case mode it was judged with, and for a file that has not changed since.
// Everything else (a file that cannot be read, an entry edited, a phrase changed) the run judges
// itself, so what it shows and reports is what it would be without the workers.
class SearchAhead {
  public:
    struct Limits {
        // Threads that judge files; as many as the machine has cores.
        int judges = 0;
        // Threads that only open upcoming files and tell the system to read them, once a file's
        // start is seen to be on the disk rather than in memory: a cold cache then gets many
        // reads at once.
        int hinters = 32;
        // How far ahead of the run the workers go: entries, and bytes of files judged and not
        // yet taken (the first file still waiting for a verdict is judged whatever its size).
        int filesAhead = 256;
        uint64_t bytesAhead = uint64_t(256) << 20;
        // Files from this size on are judged in parts of partSize bytes, on several threads.
        uint64_t splitFrom = uint64_t(16) << 20;
        uint64_t partSize = uint64_t(8) << 20;
    };

    SearchAhead(const CodePage& codePage, const Limits& limits);
    ~SearchAhead();
    SearchAhead(const SearchAhead&) = delete;
    SearchAhead& operator=(const SearchAhead&) = delete;

    const Limits& limits() const { return limits_; }

    // Drops every verdict and request; the workers judge with this phrase and mode from now on.
    void restart(const QString& phrase, bool matchCase);
    // Whether the workers judge with this phrase and mode.
    bool judgesWith(const QString& phrase, bool matchCase) const;
    // Asks for entries to be judged: the texts of the entries from `firstPosition` on, which is
    // the one after the last position asked for, or any after a restart.
    void request(int firstPosition, const QStringList& paths);
    // The last position asked for since the last restart; 0 for none.
    int lastRequested() const { return lastRequested_; }

    // The verdict for the entry at `position` when a worker judged it, as the run would have:
    // none when the run is to judge the file itself. While a worker judges it, waits, asking
    // `keepWaiting` every few milliseconds; Abandoned when that said no. Earlier positions are
    // dropped.
    std::optional<FileSearcher::Verdict> take(int position, const QString& path,
                                              const FileSearcher::KeepReading& keepWaiting);

    // The run has ended: every request and verdict is dropped, and no worker reads on.
    void stop();

  private:
    struct Job;
    enum class Work { None, Start, Part };

    void startJudges();
    void startHinters();
    void judgeLoop(FileSearcher& searcher);
    void hintLoop();
    // The next work for a judging thread, under the lock.
    Work nextWork(std::shared_ptr<Job>& job, int& part);
    // What a worker found of a file or a part, handed in with its next request for work.
    struct Outcome {
        std::shared_ptr<Job> job;
        bool part = false;
        std::optional<FileVersion> version;
        std::optional<FileSearcher::Verdict> verdict;
    };
    Outcome start(FileSearcher& searcher, const std::shared_ptr<Job>& job);
    Outcome judgePart(FileSearcher& searcher, const std::shared_ptr<Job>& job, int part);
    // Under the lock: the outcome's verdict, and the file's size against the bytes ahead.
    void publish(Outcome& outcome);
    void account(Job& job, const FileVersion& version);
    void finish(Job& job, std::optional<FileSearcher::Verdict> verdict);
    void dropAll();
    void popFront();
    void release(Job& job);

    const CodePage codePage_;
    const Limits limits_;

    mutable std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable hintToDo_;
    std::condition_variable judged_;
    std::deque<std::shared_ptr<Job>> jobs_; // in position order
    size_t started_ = 0;                    // the jobs at the front that a worker or the run took
    size_t hinted_ = 0;                     // the jobs at the front that were hinted
    // Jobs judged in parts with parts still to hand out, in position order.
    std::deque<std::shared_ptr<Job>> splitJobs_;
    QString phrase_;
    bool matchCase_ = true;
    bool judging_ = false; // between a run's restart and its stop
    int lastRequested_ = 0;
    uint64_t bytesAhead_ = 0;
    // A file's start was seen to be on the disk in this run: the hinting threads work.
    std::atomic<bool> slowReads_{false};
    std::atomic<unsigned> probes_{0};
    bool shutdown_ = false;
    std::vector<std::thread> judges_;
    std::vector<std::thread> hinters_;
};
