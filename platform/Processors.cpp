// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Processors.h"

#include <sched.h>
#include <thread>

int availableProcessors() {
    // The processors the process is bound to, which may be fewer than the machine's.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    const unsigned all = std::thread::hardware_concurrency();
    return all > 0 ? static_cast<int>(all) : 1;
}
