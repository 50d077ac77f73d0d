// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How the search ahead of a run works: how many threads, and how far ahead of the run.
struct SearchAheadLimits {
    // The most threads that judge files: beyond this many, more threads only contend for the
    // disk and the memory bus.
    static constexpr int MostJudges = 8;

    // Threads that judge files; as many as the machine has cores, at most MostJudges. None: the
    // run judges every file itself.
    int judges = 0;
    // Threads that only look up upcoming files and tell the system to read them, started during
    // a run once reads are seen to come from the disk rather than from memory: a cold cache then
    // gets many reads at once. None: no such hints.
    int hinters = 32;
    // How far ahead of the run the workers go: entries, and bytes of files judged and not
    // yet taken (the first file still waiting for a verdict is judged whatever its size).
    int filesAhead = 256;
    uint64_t bytesAhead = uint64_t(256) << 20;
};
