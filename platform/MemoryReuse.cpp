// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryReuse.h"

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks below this size come from the heap, whose freed memory is reused.
    constexpr int DirectFromSystem = 4 * 1024 * 1024;
    // Free memory at the heap's top is handed back only beyond this.
    constexpr int KeptAtTop = 16 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, DirectFromSystem);
    mallopt(M_TRIM_THRESHOLD, KeptAtTop);
#endif
}
