// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/EventLoop.h"
#include "platform/Guard.h"

#include <QStringList>

class ListItems;

// Adds paths dropped from the file manager to the list, in the order dropped: a folder adds the
// files of its whole tree as the folder scan collects them with "*.*", each folder in a walk of
// its own; anything else is appended as delivered, without a test, also a path that is gone by
// the time it is dropped. `perPath` guards each dropped path, so one that fails is reported and
// the rest still follow; every look at the file system is made off the caller's thread while
// `loop` answers its events (FileSystemCaller). `walkReport` guards the walk's own statements. The
// command line's search walks its folders the same way, for the files that match its own `pattern`.
void AddDroppedPaths(const QStringList& paths, ListItems& list, EventLoop& loop,
                     const CodePage& codePage, const Guard& walkReport, const Guard& perPath,
                     const QString& pattern = QStringLiteral("*.*"));
