// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CallThread.h"

#include "platform/WorkerThread.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <string>
#include <system_error>
#include <utility>

struct CallThread::Shared {
    explicit Shared(const char* threadName) : name(threadName) {}

    const std::string name;
    std::mutex mutex;
    std::condition_variable wake; // a call or the end for the thread
    std::condition_variable done; // a call's end for the caller
    // Under the lock.
    Call call;
    bool finished = false;
    bool quit = false;
    std::exception_ptr failure;
    // Set when the caller stops waiting: the call under way may stop early.
    std::atomic<bool> givenUp{false};

    void serve() {
        // Named, so that a look at the process's threads tells which one holds a file.
        pthread_setname_np(pthread_self(), name.c_str());
        const KeepGoing keepGoing = [this] { return !givenUp.load(std::memory_order_relaxed); };
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || call; });
            if (quit)
                return;
            Call current = std::exchange(call, nullptr);
            lock.unlock();
            std::exception_ptr failed;
            try {
                current(keepGoing);
            } catch (...) {
                failed = std::current_exception();
            }
            current = nullptr; // what it holds goes before the caller hears of the end
            lock.lock();
            failure = failed;
            finished = true;
            done.notify_all();
        }
    }
};

CallThread::CallThread(const char* name, size_t stackSize) : name_(name), stackSize_(stackSize) {}

CallThread::~CallThread() {
    finish();
}

bool CallThread::startThread() {
    if (thread_)
        return true;
    auto shared = std::make_shared<Shared>(name_);
    try {
        thread_ = std::make_unique<WorkerThread>(stackSize_, [shared] { shared->serve(); });
    } catch (const std::system_error&) {
        return false; // a tight limit on processes: the call is made on the caller's thread
    }
    shared_ = std::move(shared);
    return true;
}

void CallThread::finish() {
    if (!thread_)
        return;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->quit = true;
    }
    shared_->wake.notify_all();
    thread_.reset(); // joins: the thread waits for work, it holds no file
    shared_.reset();
}

void CallThread::giveUp() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->givenUp = true;
        shared_->quit = true;
    }
    shared_->wake.notify_all();
    // The call under way may never return: the thread is not waited for.
    thread_->detach();
    thread_.reset();
    shared_.reset();
}

CallThread::Outcome CallThread::call(Call work, std::chrono::milliseconds slice,
                                     const std::function<bool()>& keepWaiting) {
    if (!startThread()) {
        work(keepWaiting ? keepWaiting : KeepGoing([] { return true; }));
        return Outcome::Returned;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->call = std::move(work);
    shared_->finished = false;
    shared_->failure = nullptr;
    shared_->wake.notify_all();
    const auto finished = [this] { return shared_->finished; };
    while (!shared_->done.wait_for(lock, slice, finished)) {
        lock.unlock();
        bool keep = true;
        try {
            keep = !keepWaiting || keepWaiting();
        } catch (...) {
            lock.lock();
            shared_->done.wait(lock, finished);
            throw;
        }
        lock.lock();
        if (!keep) {
            // What the call found, had it ended meanwhile, is not wanted any more.
            const bool underWay = !shared_->finished;
            shared_->failure = nullptr;
            lock.unlock();
            if (underWay)
                giveUp();
            return Outcome::GivenUp;
        }
    }
    if (std::exception_ptr failure = std::exchange(shared_->failure, nullptr)) {
        lock.unlock();
        std::rethrow_exception(failure);
    }
    return Outcome::Returned;
}
