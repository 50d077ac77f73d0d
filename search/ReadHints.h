// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <cstddef>
#include <semaphore>

// Reading ahead of the judges on a cold cache, for the window's search ahead and the command
// line's judges alike: once reads are seen to come from the disk, threads of their own look up
// the coming files and ask the system to read them, so that the disk gets many reads at once.
namespace ReadHints {

// Every how many files a judge asks whether the file's start is on the disk.
constexpr unsigned ProbeEvery = 8;
// How many of those questions in a row must find it on the disk before the hinting threads
// start: a page or two that a warm cache gave up (a list of a million files under memory
// pressure) is no cold cache.
constexpr unsigned ColdProbesToHint = 2;
// A hinting thread opens a file, asks the system to read it and closes it: a few calls deep.
constexpr size_t StackSize = 64 * 1024;
// The files the hinting threads hold open at once, together. They look each file up first,
// without a descriptor, which is where a cold cache makes them wait.
constexpr std::ptrdiff_t FilesOpen = 4;
using Slots = std::counting_semaphore<FilesOpen>;

// Tells from the first reads of every few files whether reads come from the disk. due() may be
// asked on any thread; sawRead() and reset() under the owner's lock.
class ColdReadWatch {
  public:
    // Whether this file's first read is to be asked where it came from.
    bool due() { return asked_.fetch_add(1, std::memory_order_relaxed) % ProbeEvery == 0; }
    // Takes one asked read's answer; true once enough of them in a row came from the disk.
    bool sawRead(bool fromDisk) {
        inARow_ = fromDisk ? inARow_ + 1 : 0;
        return inARow_ >= ColdProbesToHint;
    }
    void reset() { inARow_ = 0; }

  private:
    std::atomic<unsigned> asked_{0};
    unsigned inARow_ = 0;
};

// Asks the system to read the file at `path` soon. Only a regular file with bytes to read is
// opened, and only for the moment of the hint: a FIFO's writer must never meet a reader that only
// looked. False when the process had no descriptor to spare: the judges need them more, and
// hinting should stop.
bool hint(const QString& path, Slots& slots);

} // namespace ReadHints
