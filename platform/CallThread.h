// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class WorkerThread;

// A thread that makes calls which can block on a file system (open, stat, readdir, read, close)
// for a caller that waits for each while it answers its own events: a network mount whose server
// is gone, or a user-space file system that stopped, then holds this thread and not the caller's.
//
// The thread starts with the first call and serves the calls one after the other until finish().
// A caller that stops waiting leaves the call under way to the thread: the thread is let go, ends
// once the call returns and touches nothing of the caller's after that; the next call gets a new
// thread. Where the system refuses a thread, the call is made on the caller's thread, as it would
// have been without this one.
class CallThread {
  public:
    // Tells a call whether it is still waited for; it may stop early when not.
    using KeepGoing = std::function<bool()>;
    // A call. One that may be given up owns what it touches (held by shared pointers or copies):
    // it may run on after its caller went.
    using Call = std::function<void(const KeepGoing& keepGoing)>;

    enum class Outcome {
        Returned, // the call ran to its end; what it threw has been thrown on
        GivenUp,  // the caller stopped waiting first: the call runs on without it
    };

    // `name`: the thread's, as the system lists it (at most 15 bytes); `stackSize`: what the
    // calls need.
    CallThread(const char* name, size_t stackSize);
    ~CallThread();
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    // Makes the call on the thread and waits for it, asking `keepWaiting` every `slice` (it lets
    // the caller's events run). Given up as soon as that says no, even when the call has just
    // ended (its result is then dropped); when `keepWaiting` throws, the call is waited
    // for, since the call may touch what the throw is about to free, and the throw goes on.
    // Made here, with `keepWaiting` as its KeepGoing, where no thread could start.
    Outcome call(Call work, std::chrono::milliseconds slice,
                 const std::function<bool()>& keepWaiting);

    // Ends the thread, which waits for work (no call is under way between calls); the next call
    // starts another. Whatever the calls sized stays with the caller.
    void finish();

    // What the caller and its thread share; the thread holds it as long as it runs.
    struct Shared;

  private:
    bool startThread();
    void giveUp();

    const char* const name_;
    const size_t stackSize_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<WorkerThread> thread_;
};
