// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the allocator keep the memory the program frees for its next allocations, rather than
// hand it back to the system and take fresh pages again later. Blocks of up to a few MiB (a
// window's image, the rows of a list view of many thousand entries) otherwise come straight
// from the system and go back to it when freed, and the heap gives back its free top after
// start-up; a search run then takes fresh pages as its results and their view grow, and each
// fresh page costs a fault, which on a virtual machine can take longer than searching a small
// file. What the program keeps stays bounded: larger blocks still come from the system and go
// back to it, and free memory at the heap's top is returned beyond 16 MiB.
// Call it first thing in main(), before any thread starts.
void keepFreedMemoryForReuse();
