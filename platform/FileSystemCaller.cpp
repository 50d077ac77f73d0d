// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystemCaller.h"

#include <chrono>

namespace {

// How often the waiting window thread answers its events while a call has not come back.
constexpr std::chrono::milliseconds AnswerInterval(10);
// The calls look files and folders up and read them into buffers on the heap.
constexpr size_t CallStackSize = 256 * 1024;

} // namespace

FileSystemCaller::FileSystemCaller(EventLoop& loop)
    : loop_(loop), thread_(ThreadName, CallStackSize) {}

void FileSystemCaller::run(const std::function<void()>& job) {
    // Never given up: the job refers to the caller's objects. A close request ends the process
    // from inside the yield, the job's thread with it; a yield that throws waits for the job.
    thread_.call([&job](const CallThread::KeepGoing&) { job(); }, AnswerInterval,
                 [this] {
                     loop_.yieldWhileWaiting();
                     return true;
                 });
}
