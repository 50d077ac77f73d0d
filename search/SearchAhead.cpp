// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchAhead.h"

#include <chrono>
#include <system_error>

namespace {

// Every how many files a worker asks whether the file's start is on the disk.
constexpr unsigned ProbeEvery = 8;
// How often the run, waiting for a worker's verdict, asks whether to go on waiting.
constexpr auto WaitSlice = std::chrono::milliseconds(2);

// Whether the two texts are equal; at once when they share their characters (a phrase of a
// megabyte is compared for every file).
bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

struct SearchAhead::Job {
    enum class State { Queued, Running, Done };

    int position = 0;
    QString path;
    QString phrase;
    bool matchCase = true;
    State state = State::Queued;
    // Set when the job is dropped or decided: its readers stop at their next read.
    std::atomic<bool> cancelled{false};
    FileVersion version;
    bool counted = false; // its size counts against the bytes ahead
    // A file judged in parts: how many, how many were handed out, how many said it lacks.
    int parts = 0;
    int partsStarted = 0;
    int partsLacking = 0;
    std::optional<FileSearcher::Verdict> verdict; // Lacks or Contains; none: the run judges it

    bool keepReading() const { return !cancelled.load(std::memory_order_relaxed); }
};

SearchAhead::SearchAhead(const CodePage& codePage, const Limits& limits)
    : codePage_(codePage), limits_(limits) {
    // Started with the window, so that a run does not wait for them.
    const std::lock_guard lock(mutex_);
    startJudges();
}

SearchAhead::~SearchAhead() {
    {
        const std::lock_guard lock(mutex_);
        shutdown_ = true;
        dropAll();
    }
    workToDo_.notify_all();
    hintToDo_.notify_all();
    for (std::thread& t : judges_)
        t.join();
    for (std::thread& t : hinters_)
        t.join();
}

void SearchAhead::startJudges() {
    if (!judges_.empty())
        return;
    // Where the system gives fewer threads than asked for, fewer judge (none: the run judges
    // every file itself, as it takes any file no worker has come to).
    try {
        for (int i = 0; i < limits_.judges; ++i)
            judges_.emplace_back([this] {
                FileSearcher searcher(codePage_);
                judgeLoop(searcher);
            });
    } catch (const std::system_error&) {
    }
}

// Only a disk that is read at all needs them.
void SearchAhead::startHinters() {
    if (!hinters_.empty())
        return;
    try {
        for (int i = 0; i < limits_.hinters; ++i)
            hinters_.emplace_back([this] { hintLoop(); });
    } catch (const std::system_error&) {
    }
}

void SearchAhead::restart(const QString& phrase, bool matchCase) {
    {
        const std::lock_guard lock(mutex_);
        dropAll();
        phrase_ = phrase;
        matchCase_ = matchCase;
        judging_ = true;
    }
}

bool SearchAhead::judgesWith(const QString& phrase, bool matchCase) const {
    // Only the run's thread sets these.
    return judging_ && matchCase_ == matchCase && sameText(phrase_, phrase);
}

void SearchAhead::request(int firstPosition, const QStringList& paths) {
    bool hint = false;
    {
        const std::lock_guard lock(mutex_);
        if (!judging_ || paths.isEmpty())
            return;
        int position = firstPosition;
        for (const QString& path : paths) {
            auto job = std::make_shared<Job>();
            job->position = position++;
            job->path = path;
            job->phrase = phrase_;
            job->matchCase = matchCase_;
            jobs_.push_back(std::move(job));
        }
        lastRequested_ = position - 1;
        hint = slowReads_;
    }
    // Asked for in batches, so that a worker wakes for many files, not for each.
    workToDo_.notify_all();
    if (hint)
        hintToDo_.notify_all();
}

void SearchAhead::stop() {
    const std::lock_guard lock(mutex_);
    dropAll();
    judging_ = false;
    slowReads_ = false;
}

void SearchAhead::release(Job& job) {
    job.cancelled = true;
    if (job.counted) {
        bytesAhead_ -= job.version.size;
        job.counted = false;
    }
}

void SearchAhead::popFront() {
    const bool wereFull = bytesAhead_ >= limits_.bytesAhead;
    release(*jobs_.front());
    jobs_.pop_front();
    if (started_ > 0)
        --started_;
    if (hinted_ > 0)
        --hinted_;
    // The bytes it held may let a worker start the next file.
    if (wereFull && bytesAhead_ < limits_.bytesAhead)
        workToDo_.notify_one();
}

void SearchAhead::dropAll() {
    for (const std::shared_ptr<Job>& job : jobs_)
        release(*job);
    jobs_.clear();
    splitJobs_.clear();
    started_ = 0;
    hinted_ = 0;
    lastRequested_ = 0;
}

std::optional<FileSearcher::Verdict>
SearchAhead::take(int position, const QString& path, const FileSearcher::KeepReading& keepWaiting) {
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
        judged_.wait_for(lock, WaitSlice);
        if (job->state == Job::State::Done)
            break;
        lock.unlock();
        const bool keep = !keepWaiting || keepWaiting();
        lock.lock();
        if (!keep) {
            if (!jobs_.empty() && jobs_.front() == job)
                popFront();
            return FileSearcher::Verdict::Abandoned;
        }
    }
    const std::optional<FileSearcher::Verdict> verdict = job->verdict;
    const FileVersion version = job->version;
    if (!jobs_.empty() && jobs_.front() == job)
        popFront();
    lock.unlock();
    // A file changed or gone since it was judged is judged again, as the run finds it now.
    if (!verdict || fileVersionOf(path) != version)
        return std::nullopt;
    return verdict;
}

SearchAhead::Work SearchAhead::nextWork(std::shared_ptr<Job>& job, int& part) {
    // A file whose verdict came, or that the run no longer wants, gets no further readers.
    while (!splitJobs_.empty() && (splitJobs_.front()->partsStarted >= splitJobs_.front()->parts ||
                                   splitJobs_.front()->cancelled))
        splitJobs_.pop_front();
    // The started jobs lie at the front, each taken in turn, by a worker or by the run.
    while (started_ < jobs_.size() && jobs_[started_]->state != Job::State::Queued)
        ++started_;
    const std::shared_ptr<Job>* queued = started_ < jobs_.size() ? &jobs_[started_] : nullptr;
    const std::shared_ptr<Job>* split = splitJobs_.empty() ? nullptr : &splitJobs_.front();
    // The earliest file first: a part of a file judged in parts, or the next file.
    if (split && (!queued || (*split)->position < (*queued)->position)) {
        job = *split;
        part = job->partsStarted++;
        return Work::Part;
    }
    // The first file without a verdict is judged whatever the bytes ahead.
    if (!queued || (started_ > 0 && bytesAhead_ >= limits_.bytesAhead))
        return Work::None;
    job = *queued;
    job->state = Job::State::Running;
    ++started_;
    return Work::Start;
}

void SearchAhead::judgeLoop(FileSearcher& searcher) {
    Outcome outcome;
    for (;;) {
        std::shared_ptr<Job> job;
        int part = 0;
        Work work = Work::None;
        {
            // A worker takes the lock once a file: to hand in what it found and take what is next.
            std::unique_lock lock(mutex_);
            publish(outcome);
            workToDo_.wait(lock, [&] {
                if (shutdown_)
                    return true;
                work = nextWork(job, part);
                return work != Work::None;
            });
            if (shutdown_)
                return;
        }
        outcome = work == Work::Start ? start(searcher, job) : judgePart(searcher, job, part);
    }
}

SearchAhead::Outcome SearchAhead::start(FileSearcher& searcher, const std::shared_ptr<Job>& job) {
    const FileSearcher::KeepReading keepReading = [&job] { return job->keepReading(); };
    Outcome outcome;
    outcome.job = job;
    try {
        ReadableFile file(job->path);
        outcome.version = file.version();
        // Whether the disk is read at all is told by every few files: the question costs a call.
        if (probes_.fetch_add(1, std::memory_order_relaxed) % ProbeEvery == 0 &&
            !slowReads_.load(std::memory_order_relaxed) && file.startIsOnDisk()) {
            {
                const std::lock_guard lock(mutex_);
                slowReads_ = judging_;
                startHinters();
            }
            hintToDo_.notify_all();
        }
        // A file that tells no size may be a pseudo-file that never ends: the run reads those.
        if (outcome.version->size == 0)
            return outcome;
        if (outcome.version->size >= limits_.splitFrom) {
            {
                const std::lock_guard lock(mutex_);
                account(*job, *outcome.version);
                job->parts = static_cast<int>((outcome.version->size + limits_.partSize - 1) /
                                              limits_.partSize);
                job->partsStarted = 1;
            }
            // The other parts are offered once the first read has not found the phrase: a file
            // that holds it near its start is not read in a dozen places at once.
            bool offered = false;
            const auto offer = [&] {
                if (offered)
                    return;
                offered = true;
                {
                    const std::lock_guard lock(mutex_);
                    if (!job->cancelled)
                        splitJobs_.push_back(job);
                }
                workToDo_.notify_all();
            };
            const FileSearcher::KeepReading offerParts = [&] {
                offer();
                return job->keepReading();
            };
            outcome.part = true;
            outcome.verdict = searcher.judge(file, job->phrase, job->matchCase, offerParts,
                                             {0, limits_.partSize});
            // A first part read in one go was never between two reads.
            if (outcome.verdict == FileSearcher::Verdict::Lacks)
                offer();
            return outcome;
        }
        outcome.verdict =
            searcher.judge(file, job->phrase, job->matchCase, keepReading, FileSearcher::Part{});
    } catch (...) {
        // The run judges the file again and reports the failure where it reports failures.
        outcome.verdict.reset();
    }
    return outcome;
}

SearchAhead::Outcome SearchAhead::judgePart(FileSearcher& searcher, const std::shared_ptr<Job>& job,
                                            int part) {
    const FileSearcher::KeepReading keepReading = [&job] { return job->keepReading(); };
    Outcome outcome;
    outcome.job = job;
    outcome.part = true;
    try {
        ReadableFile file(job->path);
        if (file.version() == job->version) {
            const uint64_t begin = uint64_t(part) * limits_.partSize;
            const bool last = part + 1 == job->parts;
            FileSearcher::Part range{begin, begin + limits_.partSize};
            if (last)
                range.end = FileSearcher::Part{}.end; // a file that grew is read to its end
            outcome.verdict = searcher.judge(file, job->phrase, job->matchCase, keepReading, range);
        }
    } catch (...) {
    }
    return outcome;
}

void SearchAhead::account(Job& job, const FileVersion& version) {
    job.version = version;
    if (!job.cancelled && !job.counted) {
        job.counted = true;
        bytesAhead_ += version.size;
    }
}

void SearchAhead::publish(Outcome& outcome) {
    if (!outcome.job)
        return;
    Job& job = *outcome.job;
    std::optional<FileSearcher::Verdict> verdict = outcome.verdict;
    if (verdict == FileSearcher::Verdict::Abandoned)
        verdict.reset();
    if (outcome.part) {
        if (job.state != Job::State::Done) {
            if (verdict == FileSearcher::Verdict::Lacks) {
                if (++job.partsLacking == job.parts)
                    finish(job, verdict);
            } else {
                // Found in this part, or a part that could not be judged: the others stop.
                finish(job, verdict);
            }
        }
    } else {
        if (outcome.version)
            account(job, *outcome.version);
        finish(job, verdict);
    }
    outcome = Outcome{};
}

void SearchAhead::finish(Job& job, std::optional<FileSearcher::Verdict> verdict) {
    job.state = Job::State::Done;
    job.verdict = verdict;
    job.partsStarted = job.parts;
    job.cancelled = true;
    judged_.notify_all();
}

void SearchAhead::hintLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            hintToDo_.wait(lock, [&] {
                if (shutdown_)
                    return true;
                while (slowReads_ && hinted_ < jobs_.size()) {
                    const std::shared_ptr<Job>& next = jobs_[hinted_++];
                    if (next->state == Job::State::Queued) {
                        job = next;
                        return true;
                    }
                }
                return false;
            });
            if (shutdown_)
                return;
        }
        try {
            ReadableFile file(job->path);
            file.willRead();
        } catch (...) {
            // The judge that comes to it meets the same failure, and the run reports it.
        }
    }
}
