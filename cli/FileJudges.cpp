// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileJudges.h"

#include "platform/PlatformError.h"
#include "platform/Processors.h"
#include "platform/ReadableFile.h"
#include "platform/WorkerThread.h"
#include "search/FileSearcher.h"
#include "search/ReadHints.h"
#include "search/SearchAheadLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// A judge's stack holds only the calls of one search; its buffers are on the heap.
constexpr size_t JudgeStackSize = 256 * 1024;
// A batch of one file is judged on the caller's thread alone. Any larger batch may hold large
// files, and waking the helpers costs microseconds where reading one large file alone costs a
// whole core's time.
constexpr qsizetype SmallBatch = 2;
// How long the caller waits for a helper's verdict before it looks again, and a hinting thread
// that is far enough ahead waits for the judges.
constexpr auto WaitSlice = std::chrono::milliseconds(2);
// How far ahead of the judges the hinting threads go, in entries.
constexpr qsizetype HintAhead = 256;

enum State : uint8_t { Pending, Lacks, Contains, Failed };

QString reasonOfCurrentFailure() {
    try {
        throw;
    } catch (const PlatformError& e) {
        return e.description();
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("FileJudges", "Out of memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

} // namespace

int helperJudges() {
    return std::min(availableProcessors(), SearchAheadLimits::MostJudges) - 1;
}

class FileJudges::Impl {
  public:
    Impl(const CodePage& codePage, int helpers, int hinters)
        : codePage_(codePage), searcher_(codePage), wanted_(helpers), hintersWanted_(hinters) {}

    ~Impl() {
        {
            const std::lock_guard lock(mutex_);
            shutdown_ = true;
        }
        work_.notify_all();
        hintWork_.notify_all();
        helpers_.clear(); // each joins its thread
        hinters_.clear();
    }

    void judge(const QStringList& paths, const QString& phrase, bool matchCase, const Take& take);

  private:
    // Judges the next entry of the batch not yet started, on any thread; false when none is
    // left or the batch is stopped.
    bool judgeOne(FileSearcher& searcher);
    void helperLoop();
    // Started with the first batch large enough: a search of one file starts no thread.
    void startHelpers();
    // Every few files, while no read was seen to come from the disk: whether to ask the next
    // file's first read; probed() takes the answer, and starts the hinting threads once reads
    // are seen to come from the disk.
    bool probeDue();
    void probed(bool cold);
    void hintLoop();
    // Under the lock: the next entry of the batch to hint, taken; none when there is none now.
    std::optional<QString> nextHint();

    const CodePage& codePage_;
    FileSearcher searcher_; // the caller's
    int wanted_;
    bool started_ = false;
    std::vector<std::unique_ptr<WorkerThread>> helpers_;

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    bool shutdown_ = false;
    uint64_t generation_ = 0; // counts the batches handed to the helpers
    int busy_ = 0;            // helpers working on the batch

    // The batch: set before the helpers are woken, unchanged until they are all idle again.
    const QStringList* paths_ = nullptr;
    QString phrase_;
    bool matchCase_ = true;
    std::vector<std::atomic<uint8_t>> states_;
    std::atomic<qsizetype> next_{0};
    std::atomic<bool> stop_{false};
    std::atomic<qsizetype> awaited_{-1};   // the entry the caller waits for
    std::map<qsizetype, QString> reasons_; // under the lock

    // Reading ahead on a cold cache. Under the lock unless atomic. The hinting threads copy the
    // path they hint and touch nothing of the batch after that.
    int hintersWanted_;
    ReadHints::ColdReadWatch coldWatch_;
    bool coldReads_ = false;
    bool hintersAsked_ = false;
    bool hintsBackedOff_ = false; // a hint met the want of descriptors: the judges need them
    qsizetype hintNext_ = 0;      // in the batch
    ReadHints::Slots hintSlots_{ReadHints::FilesOpen};
    std::condition_variable hintWork_;
    std::vector<std::unique_ptr<WorkerThread>> hinters_; // started by a judge, joined at the end
};

bool FileJudges::Impl::judgeOne(FileSearcher& searcher) {
    if (stop_.load(std::memory_order_relaxed))
        return false;
    const qsizetype i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= paths_->size())
        return false;
    const FileSearcher::KeepReading keepReading = [this] {
        return !stop_.load(std::memory_order_relaxed);
    };
    uint8_t state = Contains;
    try {
        ReadableFile file((*paths_)[i]);
        // The first read tells whether the file came from the disk, without a call of its own.
        const bool probing = probeDue();
        if (probing)
            file.askWhetherNextReadIsOnDisk();
        const auto verdict = searcher.judge(file, phrase_, matchCase_, keepReading);
        if (probing)
            probed(file.nextReadWasOnDisk());
        state = verdict == FileSearcher::Verdict::Lacks ? Lacks : Contains;
    } catch (...) {
        const QString reason = reasonOfCurrentFailure();
        const std::lock_guard lock(mutex_);
        reasons_[i] = reason;
        state = Failed;
    }
    states_[static_cast<size_t>(i)].store(state);
    // The caller may wait for this very entry.
    if (awaited_.load() == i) {
        const std::lock_guard lock(mutex_);
        done_.notify_all();
    }
    return true;
}

void FileJudges::Impl::startHelpers() {
    if (started_ || wanted_ <= 0)
        return;
    started_ = true;
    boundAllocatorArenas();
    // Fewer helpers, or none, where the system gives fewer: the caller's thread judges what they
    // leave.
    startWorkerThreads(helpers_, static_cast<size_t>(wanted_), JudgeStackSize,
                       [this] { helperLoop(); });
}

bool FileJudges::Impl::probeDue() {
    if (hintersWanted_ <= 0 || !coldWatch_.due())
        return false;
    const std::lock_guard lock(mutex_);
    return !coldReads_;
}

void FileJudges::Impl::probed(bool cold) {
    bool start = false;
    {
        const std::lock_guard lock(mutex_);
        if (!coldWatch_.sawRead(cold))
            return;
        coldReads_ = true;
        start = !std::exchange(hintersAsked_, true);
    }
    if (start) {
        // Only the judge that saw the cold reads last starts them (fewer, or none, where the
        // system gives fewer), outside the lock their bodies take; the batch waits for its
        // judges, so none is left running here at the end.
        startWorkerThreads(hinters_, static_cast<size_t>(hintersWanted_), ReadHints::StackSize,
                           [this] { hintLoop(); });
    }
    hintWork_.notify_all();
}

std::optional<QString> FileJudges::Impl::nextHint() {
    if (!coldReads_ || hintsBackedOff_ || paths_ == nullptr ||
        stop_.load(std::memory_order_relaxed))
        return std::nullopt;
    // The files the judges took are theirs already.
    hintNext_ = std::max(hintNext_, next_.load(std::memory_order_relaxed));
    const qsizetype end = std::min(paths_->size(), next_.load() + HintAhead);
    if (hintNext_ >= end)
        return std::nullopt;
    return (*paths_)[hintNext_++];
}

void FileJudges::Impl::hintLoop() {
    for (;;) {
        std::optional<QString> path;
        {
            std::unique_lock lock(mutex_);
            for (;;) {
                if (shutdown_)
                    return;
                path = nextHint();
                if (path)
                    break;
                // Far enough ahead of the judges, it looks again in a moment; with nothing to
                // hint, it sleeps until a batch or the cold reads wake it.
                const bool ahead = coldReads_ && !hintsBackedOff_ && paths_ != nullptr &&
                                   !stop_.load(std::memory_order_relaxed) &&
                                   hintNext_ < paths_->size();
                if (ahead)
                    hintWork_.wait_for(lock, WaitSlice);
                else
                    hintWork_.wait(lock);
            }
        }
        if (!ReadHints::hint(*path, hintSlots_)) {
            const std::lock_guard lock(mutex_);
            hintsBackedOff_ = true;
        }
    }
}

void FileJudges::Impl::helperLoop() {
    FileSearcher searcher(codePage_);
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [&] { return shutdown_ || generation_ != seen; });
            if (shutdown_)
                return;
            seen = generation_;
            // A batch that ended before this helper woke is not its to read.
            if (paths_ == nullptr)
                continue;
            ++busy_;
        }
        while (judgeOne(searcher)) {
        }
        const std::lock_guard lock(mutex_);
        --busy_;
        done_.notify_all();
    }
}

void FileJudges::Impl::judge(const QStringList& paths, const QString& phrase, bool matchCase,
                             const Take& take) {
    const qsizetype count = paths.size();
    if (count >= SmallBatch)
        startHelpers();
    if (helpers_.empty() || count < SmallBatch) {
        for (qsizetype i = 0; i < count; ++i) {
            Verdict verdict = Verdict::Contains;
            QString reason;
            try {
                verdict = searcher_.judge(paths[i], phrase, matchCase, nullptr) ==
                                  FileSearcher::Verdict::Lacks
                              ? Verdict::Lacks
                              : Verdict::Contains;
            } catch (...) {
                verdict = Verdict::Failed;
                reason = reasonOfCurrentFailure();
            }
            if (!take(i, verdict, reason))
                return;
        }
        return;
    }

    {
        const std::lock_guard lock(mutex_);
        paths_ = &paths;
        phrase_ = phrase;
        matchCase_ = matchCase;
        states_ = std::vector<std::atomic<uint8_t>>(static_cast<size_t>(count));
        next_ = 0;
        stop_ = false;
        awaited_ = -1;
        reasons_.clear();
        hintNext_ = 0;
        ++generation_;
    }
    work_.notify_all();
    hintWork_.notify_all();

    qsizetype taken = 0;
    while (taken < count) {
        const uint8_t state = states_[static_cast<size_t>(taken)].load();
        if (state == Pending) {
            // The caller judges a file itself while it waits; once none is left to start, it
            // waits for the helper that has the next one.
            if (next_.load(std::memory_order_relaxed) < count && judgeOne(searcher_))
                continue;
            std::unique_lock lock(mutex_);
            awaited_.store(taken);
            done_.wait_for(lock, WaitSlice,
                           [&] { return states_[static_cast<size_t>(taken)].load() != Pending; });
            awaited_.store(-1);
            continue;
        }
        QString reason;
        if (state == Failed) {
            const std::lock_guard lock(mutex_);
            reason = reasons_[taken];
        }
        const Verdict verdict = state == Lacks    ? Verdict::Lacks
                                : state == Failed ? Verdict::Failed
                                                  : Verdict::Contains;
        if (!take(taken, verdict, reason)) {
            stop_ = true;
            break;
        }
        ++taken;
    }
    // No helper may read the batch once the call returns.
    stop_ = true;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    paths_ = nullptr;
    states_.clear();
}

FileJudges::FileJudges(const CodePage& codePage, int helpers, int hinters)
    : impl_(std::make_unique<Impl>(codePage, helpers, hinters)) {}

FileJudges::~FileJudges() = default;

void FileJudges::judge(const QStringList& paths, const QString& phrase, bool matchCase,
                       const Take& take) {
    impl_->judge(paths, phrase, matchCase, take);
}
