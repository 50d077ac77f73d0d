// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchAhead.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"
#include "platform/WorkerThread.h"
#include "search/ReadHints.h"
#include "search/SameText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// How often the run, waiting for the workers, asks whether to go on waiting.
constexpr auto WaitSlice = std::chrono::milliseconds(2);
// How far past the file it needs the run, once it has to wait, waits for the workers while the
// files come from memory: a sleep and a wake then cost more than a small file's whole verdict, and
// a run that waited for every file in turn slept and woke for most of them. Reads from the disk
// are waited for one at a time: beside them a wake costs nothing, and the run that wakes early
// reads the next file no worker has come to, one more read under way.
constexpr size_t WaitBatch = 32;
// A judge reads into buffers on the heap; its stack holds only the calls of one search.
constexpr size_t JudgeStackSize = 256 * 1024;

} // namespace

bool isDescriptorShortage(const PlatformError& error) {
    return error.systemError() == EMFILE || error.systemError() == ENFILE;
}

class SearchAhead::Impl {
  public:
    Impl(const CodePage& codePage, const Limits& limits);
    ~Impl();

    const Limits& limits() const { return limits_; }
    void restart(const QString& phrase, bool matchCase);
    bool judgesWith(const QString& phrase, bool matchCase) const;
    void request(int firstPosition, const QStringList& paths);
    int lastRequested() const;
    std::optional<Judged> take(int position, const QString& path,
                               const FileSearcher::KeepReading& keepWaiting);
    void releaseDescriptors(const FileSearcher::KeepReading& keepWaiting);
    void stop();

  private:
    struct Job;
    // What a worker found of a file, handed in with its next request for work.
    struct Outcome {
        std::shared_ptr<Job> job;
        std::optional<FileVersion> version;
        std::optional<FileSearcher::Verdict> verdict;
    };

    void startJudges();
    void startHinters();
    void judgeLoop();
    void hintLoop();
    // Under the lock. The next file to judge or to hint, taken; none when there is none.
    std::shared_ptr<Job> nextJob();
    std::shared_ptr<Job> nextHint();
    bool hinting() const;
    Outcome judge(FileSearcher& searcher, const std::shared_ptr<Job>& job);
    // Every few files, while no read was seen to come from the disk: whether to ask the next
    // file's first read; probed() takes the answer, and starts the hinting threads once reads
    // are seen to come from the disk.
    bool probeDue();
    void probed(bool cold);
    // Opens the file and asks the system to read it; false when there were no descriptors.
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
    QString phrase_;
    bool matchCase_ = true;
    bool judging_ = false; // between a run's restart and its stop
    int lastRequested_ = 0;
    uint64_t bytesAhead_ = 0;
    // Files' starts were seen to be on the disk in this run: the hinting threads work.
    bool slowReads_ = false;
    ReadHints::ColdReadWatch coldWatch_;
    // A hinting thread met the want of descriptors in this run: hinting stops.
    bool hintsBackedOff_ = false;
    // The run waits for the helpers to close their files: none opens another.
    bool quiet_ = false;
    bool shutdown_ = false;
    // The job the run waits for, if it waits: only its end wakes the run. A wake costs the
    // window's thread more than a small file's whole verdict, and the workers end a job every
    // few microseconds.
    const Job* awaited_ = nullptr;
    // Helpers that took a file to open and have not closed it yet; taken under the lock.
    std::atomic<int> holding_{0};
    // The hinting threads were asked for in this search ahead's life (they stay, once started).
    bool hintersAsked_ = false;
    ReadHints::Slots hintSlots_{ReadHints::FilesOpen};
    // Threads are started and joined outside mutex_, which their bodies take. The judges are the
    // window thread's to start and end; the hinting threads are started by a judge.
    std::vector<std::unique_ptr<WorkerThread>> judges_;
    std::mutex hintersMutex_;
    std::vector<std::unique_ptr<WorkerThread>> hinters_; // under hintersMutex_
};

struct SearchAhead::Impl::Job {
    enum class State { Queued, Running, Done };

    Job(int position, QString path, QString phrase, bool matchCase)
        : position(position), path(std::move(path)), phrase(std::move(phrase)),
          matchCase(matchCase) {}

    // Set before any worker sees the job and never changed.
    const int position;
    const QString path;
    const QString phrase;
    const bool matchCase;
    // Under the lock.
    State state = State::Queued;
    FileVersion version;
    bool counted = false;                         // its size counts against the bytes ahead
    std::optional<FileSearcher::Verdict> verdict; // Lacks or Contains; none: the run judges it
    // Set when the job is dropped or decided: its readers stop at their next read.
    std::atomic<bool> cancelled{false};

    bool keepReading() const { return !cancelled.load(std::memory_order_relaxed); }
};

SearchAhead::Impl::Impl(const CodePage& codePage, const Limits& limits)
    : codePage_(codePage), limits_(limits) {
    boundAllocatorArenas();
}

SearchAhead::Impl::~Impl() {
    {
        const std::lock_guard lock(mutex_);
        shutdown_ = true;
        dropAll();
    }
    workToDo_.notify_all();
    hintToDo_.notify_all();
    judges_.clear(); // each joins its thread
    const std::lock_guard threads(hintersMutex_);
    hinters_.clear();
}

// Started by the first run that needs them, outside the lock. Where the system gives fewer threads
// than asked for, fewer judge (none: the run judges every file itself, as it takes any file no
// worker has come to); a later run asks again for the rest.
void SearchAhead::Impl::startJudges() {
    const int count = std::min(limits_.judges, Limits::MostJudges);
    startWorkerThreads(judges_, static_cast<size_t>(std::max(count, 0)), JudgeStackSize,
                       [this] { judgeLoop(); });
}

// Only a disk that is read at all needs them; started by a judge, outside mutex_.
void SearchAhead::Impl::startHinters() {
    const std::lock_guard threads(hintersMutex_);
    startWorkerThreads(hinters_, static_cast<size_t>(std::max(limits_.hinters, 0)),
                       ReadHints::StackSize, [this] { hintLoop(); });
}

void SearchAhead::Impl::restart(const QString& phrase, bool matchCase) {
    startJudges();
    const std::lock_guard lock(mutex_);
    dropAll();
    phrase_ = phrase;
    matchCase_ = matchCase;
    judging_ = true;
}

// The run asks these for every entry. Only the run's thread changes what they read (under the
// lock, for the workers), so it reads them without taking the lock the workers contend for.
bool SearchAhead::Impl::judgesWith(const QString& phrase, bool matchCase) const {
    return judging_ && matchCase_ == matchCase && sameText(phrase_, phrase);
}

int SearchAhead::Impl::lastRequested() const {
    return lastRequested_;
}

void SearchAhead::Impl::request(int firstPosition, const QStringList& paths) {
    bool hint = false;
    {
        const std::lock_guard lock(mutex_);
        if (!judging_ || paths.isEmpty())
            return;
        quiet_ = false;
        int position = firstPosition;
        for (const QString& path : paths)
            jobs_.push_back(std::make_shared<Job>(position++, path, phrase_, matchCase_));
        lastRequested_ = position - 1;
        hint = hinting();
    }
    // Asked for in batches, so that a worker wakes for many files, not for each.
    workToDo_.notify_all();
    if (hint)
        hintToDo_.notify_all();
}

void SearchAhead::Impl::stop() {
    {
        const std::lock_guard lock(mutex_);
        dropAll();
        judging_ = false;
        slowReads_ = false;
        coldWatch_.reset();
        hintsBackedOff_ = false;
        quiet_ = false;
    }
    // The judges let go of the phrase's buffers.
    workToDo_.notify_all();
}

void SearchAhead::Impl::release(Job& job) {
    job.cancelled = true;
    if (job.counted) {
        bytesAhead_ -= job.version.size;
        job.counted = false;
    }
}

void SearchAhead::Impl::popFront() {
    const bool wereFull = bytesAhead_ >= limits_.bytesAhead;
    release(*jobs_.front());
    jobs_.pop_front();
    if (started_ > 0)
        --started_;
    if (hinted_ > 0)
        --hinted_;
    // The bytes it held let the workers start the next files: every one of them, since the run
    // often takes many verdicts at once.
    if (wereFull && bytesAhead_ < limits_.bytesAhead)
        workToDo_.notify_all();
}

void SearchAhead::Impl::dropAll() {
    for (const std::shared_ptr<Job>& job : jobs_)
        release(*job);
    jobs_.clear();
    started_ = 0;
    hinted_ = 0;
    lastRequested_ = 0;
}

std::optional<SearchAhead::Judged>
SearchAhead::Impl::take(int position, const QString& path,
                        const FileSearcher::KeepReading& keepWaiting) {
    std::unique_lock lock(mutex_);
    while (!jobs_.empty() && jobs_.front()->position < position)
        popFront();
    if (jobs_.empty() || jobs_.front()->position != position)
        return std::nullopt;
    const std::shared_ptr<Job> job = jobs_.front();
    if (!sameText(job->path, path)) {
        // The entries moved since they were asked for: they are asked for again from here.
        dropAll();
        return std::nullopt;
    }
    if (job->state == Job::State::Queued) {
        // No worker has come to it yet: the run judges it now rather than wait.
        popFront();
        return std::nullopt;
    }
    while (job->state != Job::State::Done) {
        // The workers take the jobs in order, and the run takes every verdict that is in when
        // it wakes. With the bytes ahead used up no worker takes a job until the run lets go of
        // some, so the run then waits for the one it needs.
        const bool oneByOne = slowReads_ || bytesAhead_ >= limits_.bytesAhead;
        awaited_ = oneByOne ? job.get() : jobs_[std::min(WaitBatch, jobs_.size()) - 1].get();
        judged_.wait_for(lock, WaitSlice);
        awaited_ = nullptr;
        if (job->state == Job::State::Done)
            break;
        lock.unlock();
        const bool keep = !keepWaiting || keepWaiting();
        lock.lock();
        if (!keep) {
            if (!jobs_.empty() && jobs_.front() == job)
                popFront();
            return Judged{FileSearcher::Verdict::Abandoned, {}};
        }
    }
    const std::optional<FileSearcher::Verdict> verdict = job->verdict;
    const FileVersion version = job->version;
    if (!jobs_.empty() && jobs_.front() == job)
        popFront();
    if (!verdict)
        return std::nullopt;
    return Judged{*verdict, version};
}

void SearchAhead::Impl::releaseDescriptors(const FileSearcher::KeepReading& keepWaiting) {
    std::unique_lock lock(mutex_);
    dropAll();
    quiet_ = true;
    // Each helper that holds a file reads at most one more piece of it, or closes it at once.
    while (holding_.load() > 0) {
        judged_.wait_for(lock, WaitSlice);
        lock.unlock();
        const bool keep = !keepWaiting || keepWaiting();
        lock.lock();
        if (!keep)
            break;
    }
}

bool SearchAhead::Impl::hinting() const {
    return judging_ && slowReads_ && !hintsBackedOff_ && !quiet_;
}

std::shared_ptr<SearchAhead::Impl::Job> SearchAhead::Impl::nextJob() {
    if (quiet_)
        return nullptr;
    // The started jobs lie at the front, each taken in turn, by a worker or by the run.
    while (started_ < jobs_.size() && jobs_[started_]->state != Job::State::Queued)
        ++started_;
    // The first file without a verdict is judged whatever the bytes ahead.
    if (started_ >= jobs_.size() || (started_ > 0 && bytesAhead_ >= limits_.bytesAhead))
        return nullptr;
    std::shared_ptr<Job> job = jobs_[started_++];
    job->state = Job::State::Running;
    ++holding_;
    return job;
}

void SearchAhead::Impl::judgeLoop() {
    FileSearcher searcher(codePage_);
    bool holdsPhrase = false;
    Outcome outcome;
    for (;;) {
        std::shared_ptr<Job> job;
        bool letGo = false;
        {
            // A worker takes the lock once a file: to hand in what it found and take what is next.
            std::unique_lock lock(mutex_);
            publish(outcome);
            workToDo_.wait(lock, [&] {
                if (shutdown_)
                    return true;
                // Between runs a judge keeps nothing sized for the last phrase.
                letGo = holdsPhrase && !judging_;
                if (letGo)
                    return true;
                job = nextJob();
                return job != nullptr;
            });
            if (shutdown_)
                return;
        }
        if (letGo) {
            searcher.release();
            holdsPhrase = false;
            continue;
        }
        holdsPhrase = true;
        outcome = judge(searcher, job);
        // The file is closed: the run may have it.
        --holding_;
    }
}

bool SearchAhead::Impl::probeDue() {
    if (!coldWatch_.due())
        return false;
    const std::lock_guard lock(mutex_);
    return !slowReads_ && judging_ && limits_.hinters > 0;
}

void SearchAhead::Impl::probed(bool cold) {
    bool start = false;
    {
        const std::lock_guard lock(mutex_);
        // A run that ended meanwhile starts no threads.
        if (!judging_ || shutdown_)
            return;
        if (!coldWatch_.sawRead(cold))
            return;
        slowReads_ = true;
        start = !std::exchange(hintersAsked_, true);
    }
    if (start)
        startHinters();
    hintToDo_.notify_all();
}

SearchAhead::Impl::Outcome SearchAhead::Impl::judge(FileSearcher& searcher,
                                                    const std::shared_ptr<Job>& job) {
    const FileSearcher::KeepReading keepReading = [&job] { return job->keepReading(); };
    Outcome outcome;
    outcome.job = job;
    try {
        ReadableFile file(job->path);
        outcome.version = file.version();
        // A file that tells no size may be a pseudo-file that never ends: the run reads those.
        if (outcome.version->size == 0)
            return outcome;
        // The first read tells whether the file came from the disk, without a call of its own.
        const bool probing = probeDue();
        if (probing)
            file.askWhetherNextReadIsOnDisk();
        outcome.verdict = searcher.judge(file, job->phrase, job->matchCase, keepReading);
        if (probing)
            probed(file.nextReadWasOnDisk());
    } catch (...) {
        // The run judges the file again and reports the failure where it reports failures; a
        // file this thread could not open for want of descriptors is the run's to open.
        outcome.verdict.reset();
    }
    return outcome;
}

void SearchAhead::Impl::account(Job& job, const FileVersion& version) {
    job.version = version;
    if (!job.cancelled && !job.counted) {
        job.counted = true;
        bytesAhead_ += version.size;
    }
}

void SearchAhead::Impl::publish(Outcome& outcome) {
    if (!outcome.job)
        return;
    Job& job = *outcome.job;
    std::optional<FileSearcher::Verdict> verdict = outcome.verdict;
    if (verdict == FileSearcher::Verdict::Abandoned)
        verdict.reset();
    if (outcome.version)
        account(job, *outcome.version);
    finish(job, verdict);
    outcome = Outcome{};
}

void SearchAhead::Impl::finish(Job& job, std::optional<FileSearcher::Verdict> verdict) {
    job.state = Job::State::Done;
    job.verdict = verdict;
    job.cancelled = true;
    // The run waits for this job, or for the helpers to close their files.
    if (&job == awaited_ || quiet_)
        judged_.notify_all();
}

std::shared_ptr<SearchAhead::Impl::Job> SearchAhead::Impl::nextHint() {
    if (!hinting())
        return nullptr;
    while (hinted_ < jobs_.size()) {
        const std::shared_ptr<Job>& next = jobs_[hinted_++];
        if (next->state == Job::State::Queued) {
            ++holding_;
            return next;
        }
    }
    return nullptr;
}

void SearchAhead::Impl::hintLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            hintToDo_.wait(lock, [&] {
                if (shutdown_)
                    return true;
                job = nextHint();
                return job != nullptr;
            });
            if (shutdown_)
                return;
        }
        const bool gotDescriptor = ReadHints::hint(job->path, hintSlots_);
        --holding_;
        if (!gotDescriptor) {
            // The run and the judges need the descriptors more.
            const std::lock_guard lock(mutex_);
            hintsBackedOff_ = true;
        }
    }
}

SearchAhead::SearchAhead(const CodePage& codePage, const Limits& limits)
    : impl_(std::make_unique<Impl>(codePage, limits)) {}

SearchAhead::~SearchAhead() = default;

const SearchAhead::Limits& SearchAhead::limits() const {
    return impl_->limits();
}

void SearchAhead::restart(const QString& phrase, bool matchCase) {
    impl_->restart(phrase, matchCase);
}

bool SearchAhead::judgesWith(const QString& phrase, bool matchCase) const {
    return impl_->judgesWith(phrase, matchCase);
}

void SearchAhead::request(int firstPosition, const QStringList& paths) {
    impl_->request(firstPosition, paths);
}

int SearchAhead::lastRequested() const {
    return impl_->lastRequested();
}

std::optional<SearchAhead::Judged> SearchAhead::take(int position, const QString& path,
                                                     const FileSearcher::KeepReading& keepWaiting) {
    return impl_->take(position, path, keepWaiting);
}

void SearchAhead::releaseDescriptors(const FileSearcher::KeepReading& keepWaiting) {
    impl_->releaseDescriptors(keepWaiting);
}

void SearchAhead::stop() {
    impl_->stop();
}
