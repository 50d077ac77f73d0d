// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RunReader.h"

#include "search/WorkerThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <system_error>

namespace {

// How often the run, waiting for the reader, asks whether to go on waiting.
constexpr auto WaitSlice = std::chrono::milliseconds(2);
// The reader's stack holds the calls of one search; its buffers are on the heap.
constexpr size_t ReaderStackSize = 256 * 1024;
// Version questions go to the thread this many at a time: it wakes once for them all.
constexpr size_t QuestionBatch = 16;

FileSearcher::Verdict judgeFile(FileSearcher& searcher, const QString& path, const QString& phrase,
                                bool matchCase, const FileSearcher::KeepReading& keepReading,
                                const std::optional<RunReader::Known>& known) {
    // A file changed or gone since a worker judged it is judged again, as it is now.
    if (known && fileVersionOf(path) == known->version)
        return known->verdict;
    return searcher.judge(path, phrase, matchCase, keepReading);
}

} // namespace

// What the reader's thread and the run share; the thread holds it as long as it runs, so that a
// call that returns after the run gave up on it finds everything it touches still there.
struct RunReader::Shared {
    explicit Shared(const CodePage& codePage) : searcher(codePage) {}

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    // Under the lock.
    bool hasJob = false;
    bool finished = false;
    bool quit = false;
    QString path;
    QString phrase;
    bool matchCase = true;
    std::optional<Known> known;
    std::deque<Question> questions; // sent, not yet answered
    std::deque<bool> answers;       // in the order asked, not yet taken: whether still the same
    bool idle = false;              // the thread waits for work
    bool runWaits = false;          // the run waits for an answer
    // The answers given so far: the run looks at it for every file without taking the lock.
    std::atomic<uint64_t> answered{0};
    FileSearcher::Verdict verdict = FileSearcher::Verdict::Abandoned;
    std::exception_ptr failure;
    // Set when the run gives up on the file: the thread stops at its next read.
    std::atomic<bool> cancelled{false};
    // The thread's own.
    FileSearcher searcher;

    void serve() {
        // Named, so that a look at the process's threads tells which one holds the run's file.
        pthread_setname_np(pthread_self(), ThreadName);
        const FileSearcher::KeepReading keepReading = [this] {
            return !cancelled.load(std::memory_order_relaxed);
        };
        for (;;) {
            std::unique_lock lock(mutex);
            idle = true;
            wake.wait(lock, [this] { return quit || hasJob || !questions.empty(); });
            idle = false;
            if (quit)
                return;
            // The questions come first: the run asks for a file to be judged only once it has
            // the answers before it, or for a file whose answer said it changed.
            if (!questions.empty()) {
                const Question question = std::move(questions.front());
                questions.pop_front();
                lock.unlock();
                const bool same = fileVersionOf(question.path) == question.version;
                lock.lock();
                answers.push_back(same);
                answered.fetch_add(1, std::memory_order_release);
                if (runWaits)
                    done.notify_all();
                continue;
            }
            hasJob = false;
            const QString file = path;
            const QString wanted = phrase;
            const bool mode = matchCase;
            const std::optional<Known> was = known;
            lock.unlock();
            FileSearcher::Verdict result = FileSearcher::Verdict::Abandoned;
            std::exception_ptr failed;
            try {
                result = judgeFile(searcher, file, wanted, mode, keepReading, was);
            } catch (...) {
                failed = std::current_exception();
            }
            lock.lock();
            verdict = result;
            failure = failed;
            finished = true;
            done.notify_all();
        }
    }
};

RunReader::RunReader(const CodePage& codePage) : codePage_(codePage) {}

RunReader::~RunReader() {
    finish();
}

bool RunReader::startThread() {
    if (thread_)
        return true;
    auto shared = std::make_shared<Shared>(codePage_);
    try {
        thread_ = std::make_unique<WorkerThread>(ReaderStackSize, [shared] { shared->serve(); });
    } catch (const std::system_error&) {
        return false;
    }
    shared_ = std::move(shared);
    return true;
}

void RunReader::finish() {
    if (thread_) {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->quit = true;
        }
        shared_->wake.notify_all();
        thread_.reset(); // joins: the thread waits for work, it holds no file
        shared_.reset();
    }
    here_.reset();
    unsent_.clear();
    taken_ = 0;
}

void RunReader::abandon() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->cancelled = true;
        shared_->quit = true;
    }
    shared_->wake.notify_all();
    // The call under way may never return: the thread is not waited for.
    thread_->detach();
    thread_.reset();
    shared_.reset();
    unsent_.clear();
    taken_ = 0;
}

bool RunReader::askSameVersion(const QString& path, const FileVersion& version) {
    if (!startThread())
        return false;
    unsent_.push_back(Question{path, version});
    if (unsent_.size() >= QuestionBatch)
        sendQuestions();
    return true;
}

void RunReader::sendQuestions() {
    if (unsent_.empty() || !shared_)
        return;
    bool wake = false;
    {
        const std::lock_guard lock(shared_->mutex);
        for (Question& question : unsent_)
            shared_->questions.push_back(std::move(question));
        wake = shared_->idle;
    }
    unsent_.clear();
    if (wake)
        shared_->wake.notify_one();
}

RunReader::Answer RunReader::takeAnswer(bool wait, const FileSearcher::KeepReading& keepWaiting) {
    if (!shared_)
        return Answer::Abandoned;
    if (wait)
        sendQuestions();
    else if (shared_->answered.load(std::memory_order_acquire) == taken_)
        return Answer::NotYet;
    std::unique_lock lock(shared_->mutex);
    while (shared_->answers.empty()) {
        if (!wait)
            return Answer::NotYet;
        shared_->runWaits = true;
        shared_->done.wait_for(lock, WaitSlice);
        shared_->runWaits = false;
        if (!shared_->answers.empty())
            break;
        lock.unlock();
        const bool keep = !keepWaiting || keepWaiting();
        if (!keep) {
            // A look-up that does not return (a file system that stopped answering) is left to
            // the thread, with every question after it.
            abandon();
            return Answer::Abandoned;
        }
        lock.lock();
    }
    const bool same = shared_->answers.front();
    shared_->answers.pop_front();
    ++taken_;
    return same ? Answer::Same : Answer::Changed;
}

FileSearcher::Verdict RunReader::judge(const QString& path, const QString& phrase, bool matchCase,
                                       const FileSearcher::KeepReading& keepWaiting,
                                       const std::optional<Known>& known) {
    if (!startThread()) {
        if (!here_)
            here_ = std::make_unique<FileSearcher>(codePage_);
        return judgeFile(*here_, path, phrase, matchCase, keepWaiting, known);
    }
    std::unique_lock lock(shared_->mutex);
    shared_->path = path;
    shared_->phrase = phrase;
    shared_->matchCase = matchCase;
    shared_->known = known;
    shared_->finished = false;
    shared_->failure = nullptr;
    shared_->hasJob = true;
    shared_->wake.notify_one();
    while (!shared_->finished) {
        shared_->done.wait_for(lock, WaitSlice);
        if (shared_->finished)
            break;
        lock.unlock();
        const bool keep = !keepWaiting || keepWaiting();
        lock.lock();
        if (!keep) {
            // A stop taken while the file was judged: the file gets no verdict.
            if (!shared_->finished) {
                lock.unlock();
                abandon();
            }
            return FileSearcher::Verdict::Abandoned;
        }
    }
    const FileSearcher::Verdict verdict = shared_->verdict;
    const std::exception_ptr failure = shared_->failure;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
    return verdict;
}
