// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WorkerThread.h"

#include "platform/ProcessLimit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib> // tells which C library this is
#include <limits.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Sanitizers put more on the stack of every call (GCC and clang tell of them differently).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t StackFactor = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr size_t StackFactor = 4;
#else
constexpr size_t StackFactor = 1;
#endif
#else
constexpr size_t StackFactor = 1;
#endif

// The helpers rarely allocate, and then little: a few arenas keep them from waiting for one
// another without an arena for each.
constexpr int Arenas = 4;

void* runBody(void* body) {
    const std::unique_ptr<std::function<void()>> own(static_cast<std::function<void()>*>(body));
    (*own)();
    return nullptr;
}

} // namespace

struct WorkerThread::Handle {
    pthread_t thread{};
    bool detached = false;
};

WorkerThread::WorkerThread(size_t stackSize, std::function<void()> body)
    : handle_(std::make_unique<Handle>()) {
    // A helper never takes the room Qt's drawing needs under a tight limit on processes: it is
    // refused as the system would refuse it, and its work is done without it.
    if (!roomForHelperThread())
        throw std::system_error(EAGAIN, std::generic_category());
    pthread_attr_t attributes;
    if (const int err = pthread_attr_init(&attributes))
        throw std::system_error(err, std::generic_category());
    const size_t size = std::max<size_t>(stackSize * StackFactor, PTHREAD_STACK_MIN);
    int err = pthread_attr_setstacksize(&attributes, size);
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    if (err == 0)
        err = pthread_create(&handle_->thread, &attributes, runBody, owned.get());
    pthread_attr_destroy(&attributes);
    if (err != 0)
        throw std::system_error(err, std::generic_category());
    owned.release(); // the thread owns it now
}

WorkerThread::~WorkerThread() {
    if (!handle_->detached)
        pthread_join(handle_->thread, nullptr);
}

void WorkerThread::detach() {
    if (!handle_->detached && pthread_detach(handle_->thread) == 0)
        handle_->detached = true;
}

void boundAllocatorArenas() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_ARENA_MAX, Arenas); });
#endif
}

void startWorkerThreads(std::vector<std::unique_ptr<WorkerThread>>& threads, size_t count,
                        size_t stackSize, const std::function<void()>& body) {
    try {
        threads.reserve(count);
    } catch (const std::bad_alloc&) {
        return;
    }
    while (threads.size() < count) {
        try {
            threads.push_back(std::make_unique<WorkerThread>(stackSize, body));
        } catch (const std::system_error&) {
            return;
        } catch (const std::bad_alloc&) {
            return;
        }
    }
}
