// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A thread with a stack of a chosen size, joined when the object goes. The search's helper
// threads need far less stack than the system's default of 8 MiB, and forty of those defaults
// take 320 MiB of address space, which a tight `ulimit -v` feels.
class WorkerThread {
  public:
    // Fails with std::system_error when the system refuses the thread, or when it would take
    // the room Qt's drawing needs under a tight limit on processes (roomForHelperThread()).
    WorkerThread(size_t stackSize, std::function<void()> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Lets the thread run on alone (one held in a call that may never return): the object's end
    // then waits for nothing, and the system frees the thread when its body returns.
    void detach();

  private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// Bounds the allocator's arenas before the first helper thread starts: by default every thread
// that allocates may get an arena of its own, each reserving 64 MiB of address space.
void boundAllocatorArenas();

// Starts threads into `threads` up to `count` of them, as many as the system gives. The room is
// reserved first: a vector that grew, or failed to grow, after a thread started would have to end
// that thread, which may wait for a lock its starter holds.
void startWorkerThreads(std::vector<std::unique_ptr<WorkerThread>>& threads, size_t count,
                        size_t stackSize, const std::function<void()>& body);
