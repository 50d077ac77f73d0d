// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReadableFile.h"
#include "search/FileSearcher.h"
#include "search/SearchAheadLimits.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class CodePage;
class PlatformError;

// Judges the files after a search run's current position on worker threads, so that every core
// searches and the disk has many reads to serve, while the run itself stays on the window's
// thread and goes through the entries in order as before. The workers only open and read files:
// the run hands them the entries' texts and takes their verdicts, each only for the same entry
// text, phrase and case mode it was judged with, and for a file whose version (platform/
// ReadableFile.h: device, inode, size, modification and change time to the nanosecond) is still
// the one the worker read. Everything else (a file that cannot be read, an entry edited, a phrase
// changed, a file changed) the run judges itself, so what it shows and reports is what it would
// be without the workers.
//
// What the version check sees: any change that moves the file's size, its modification or change
// time, or the file that the path names. A write, a truncation, a rename over the path and a
// rewrite of the same size all move the times, as long as the clock the file system stamps with
// has ticked since the file's previous change (a few milliseconds at most on Linux). What it may
// miss: a same-size change made through a shared memory mapping, which the system need not
// stamp until it writes the pages back, and a same-size rewrite within the same clock tick as
// the change before it. A verdict reused in those cases is the verdict of the file as the worker
// read it, moments before.
class SearchAhead {
  public:
    using Limits = SearchAheadLimits;

    SearchAhead(const CodePage& codePage, const Limits& limits);
    ~SearchAhead();
    SearchAhead(const SearchAhead&) = delete;
    SearchAhead& operator=(const SearchAhead&) = delete;

    const Limits& limits() const;

    // Drops every verdict and request; the workers judge with this phrase and mode from now on.
    void restart(const QString& phrase, bool matchCase);
    // Whether the workers judge with this phrase and mode, for a run under way.
    bool judgesWith(const QString& phrase, bool matchCase) const;
    // Asks for entries to be judged: the texts of the entries from `firstPosition` on, which is
    // the one after the last position asked for, or any after a restart.
    void request(int firstPosition, const QStringList& paths);
    // The last position asked for since the last restart; 0 for none.
    int lastRequested() const;

    // A worker's verdict on a file, and the file's version when the worker read it: the verdict
    // holds only while the file still has that version, which the caller checks off the
    // window's thread (a look-up may wait for a file system).
    struct Judged {
        FileSearcher::Verdict verdict;
        FileVersion version;
    };
    // The verdict for the entry at `position` when a worker judged it, as the run would have:
    // none when the run is to judge the file itself. While a worker judges it, waits, asking
    // `keepWaiting` every few milliseconds; Abandoned when that said no. Earlier positions are
    // dropped. Calls into no file system.
    std::optional<Judged> take(int position, const QString& path,
                               const FileSearcher::KeepReading& keepWaiting);

    // For the run that could not open a file for want of descriptors: drops every request and
    // waits until no helper thread holds a file open (asking `keepWaiting` every few
    // milliseconds), so that the run can try again; the workers go on at the next request.
    void releaseDescriptors(const FileSearcher::KeepReading& keepWaiting);

    // The run has ended: every request and verdict is dropped, no worker reads on, and the
    // workers let go of what they hold for the phrase.
    void stop();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether the failure is the process's or the system's want of file descriptors.
bool isDescriptorShortage(const PlatformError& error);
