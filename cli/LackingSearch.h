// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/LackingOptions.h"
#include "platform/CodePage.h"

// The search of the command line: gathers the inputs in the order given (files as named,
// folders walked as a drop walks them, the lines of list files), judges every file with the
// window's engine, and writes the names of those that lack the phrase to `outFd`; a file that
// cannot be read is named on `errFd` with the reason. Gives the exit status: 0 when a file was
// listed, 1 when none was, 2 when anything could not be read or written.
int runLackingSearch(const LackingOptions& options, const CodePage& codePage, int inFd, int outFd,
                     int errFd);
