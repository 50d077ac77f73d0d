// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/EventLoop.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Makes calls that can block on a file system (open, stat, readdir, read, close) on a thread of
// its own, while the window's thread waits for each with its events answered: a network mount
// whose server is gone, or a user-space file system that stopped, then leaves the window
// painted, and a close request ends the program at once (the process ends with the stuck thread
// in the kernel).
//
// The thread starts at the first call and serves the caller's calls one after the other. A
// caller that goes while a call is stuck leaves the thread behind: it ends once the call
// returns and touches nothing of the caller's after that. Where the system refuses a thread,
// the calls are made on the caller's thread, as before.
class FileSystemCaller {
  public:
    explicit FileSystemCaller(EventLoop& loop);
    ~FileSystemCaller();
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

    // What the caller and its thread share; the thread keeps it alive after the caller went.
    struct Shared;

  private:
    // Runs the job on the thread, waiting with events answered; rethrows what the job threw.
    void run(const std::function<void()>& job);

    EventLoop& loop_;
    std::shared_ptr<Shared> shared_;
    bool threadRefused_ = false;
};
