// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystemCaller.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// How often the waiting window thread answers its events while a call has not come back.
constexpr std::chrono::milliseconds AnswerInterval(10);

} // namespace

struct FileSystemCaller::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* job = nullptr; // the caller's, valid until `done`
    bool done = false;
    std::exception_ptr failure;
    bool callerGone = false;
};

namespace {

void serve(const std::shared_ptr<FileSystemCaller::Shared>& shared);

} // namespace

FileSystemCaller::FileSystemCaller(EventLoop& loop) : loop_(loop) {}

FileSystemCaller::~FileSystemCaller() {
    if (!shared_)
        return;
    const std::lock_guard lock(shared_->mutex);
    shared_->callerGone = true;
    shared_->changed.notify_all();
}

void FileSystemCaller::run(const std::function<void()>& job) {
    if (threadRefused_) {
        job();
        return;
    }
    if (!shared_) {
        auto shared = std::make_shared<Shared>();
        try {
            std::thread([shared] { serve(shared); }).detach();
        } catch (const std::system_error&) {
            threadRefused_ = true; // a tight process limit: the calls are made here
            job();
            return;
        }
        shared_ = std::move(shared);
    }
    std::unique_lock lock(shared_->mutex);
    shared_->job = &job;
    shared_->done = false;
    shared_->failure = nullptr;
    shared_->changed.notify_all();
    while (!shared_->changed.wait_for(lock, AnswerInterval, [&] { return shared_->done; })) {
        lock.unlock();
        try {
            // A close request ends the process from in here; the job's thread goes with it.
            loop_.yieldWhileWaiting();
        } catch (...) {
            // The job refers to the caller's objects: it has to end before they go.
            lock.lock();
            shared_->changed.wait(lock, [&] { return shared_->done; });
            shared_->job = nullptr;
            throw;
        }
        lock.lock();
    }
    shared_->job = nullptr;
    if (shared_->failure)
        std::rethrow_exception(std::exchange(shared_->failure, nullptr));
}

namespace {

void serve(const std::shared_ptr<FileSystemCaller::Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->callerGone || shared->job; });
        if (shared->callerGone)
            return;
        const std::function<void()>* job = shared->job;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*job)();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        shared->failure = failure;
        shared->job = nullptr;
        shared->done = true;
        shared->changed.notify_all();
    }
}

} // namespace
