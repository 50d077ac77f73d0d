// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CallThread.h"
#include "platform/EventLoop.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Makes calls that can block on a file system (open, stat, readdir, read, close) on a thread of
// its own (CallThread), while the window's thread waits for each with its events answered: a
// network mount whose server is gone, or a user-space file system that stopped, then leaves the
// window painted, and a close request ends the program at once (the process ends with the stuck
// thread in the kernel).
//
// The thread starts at the first call, serves the caller's calls one after the other and ends
// with the caller. A call is always waited for to its end, so it may touch the caller's objects.
// Where the system refuses a thread, the calls are made on the caller's thread, as before.
class FileSystemCaller {
  public:
    // The thread's name, as the system lists it.
    static constexpr const char* ThreadName = "vantorel-files";

    explicit FileSystemCaller(EventLoop& loop);
    FileSystemCaller(const FileSystemCaller&) = delete;
    FileSystemCaller& operator=(const FileSystemCaller&) = delete;

    // Runs `work` on the thread and gives back its result, or throws what it threw.
    template <class Work> auto operator()(Work&& work) -> std::invoke_result_t<Work&> {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            run([&] { work(); });
        } else {
            std::optional<Result> result;
            run([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

  private:
    // Runs the job on the thread, waiting with events answered; rethrows what the job threw.
    void run(const std::function<void()>& job);

    EventLoop& loop_;
    CallThread thread_;
};
