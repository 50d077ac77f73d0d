// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `vantorel --lacking PHRASE ...` is the search without a window, which a program of its own
// does: vantorel-lacking, installed beside this one, links no GUI library and needs no display.

// Whether the arguments (the program's name first) ask for that search: "--lacking" or
// "--lacking=PHRASE" before any "--".
bool asksForLackingSearch(int argc, const char* const* argv);

// Replaces this process by vantorel-lacking with the same arguments. Returns only when that
// cannot start, after naming the reason on standard error, with the exit status to end with.
int handOverToLackingSearch(const char* const* argv);
