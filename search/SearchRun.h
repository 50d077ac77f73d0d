// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/Guard.h"
#include "search/FileSearcher.h"
#include "search/RunReader.h"
#include "search/SearchAheadLimits.h"

#include <QElapsedTimer>
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class EventLoop;
class ListItems;
class SearchAhead;
class SearchWindow;

// The search over the input list: every file that lacks the phrase is appended to the results,
// in list order. It runs on the window's thread and lets the window's events run between files
// and while a file is judged, so the window stays responsive and a click on "Stop" is taken.
// The window's thread calls into no file system during the run: the files it judges itself are
// opened and read by its reader's thread (RunReader), which a hung file system may hold while
// "Stop" and closing the window still work. With threads to spare, workers judge the files
// ahead of it (SearchAhead); the run takes their verdicts where it would have judged the file
// itself.
//
// Re-entrancy: the run lets the window's events run, so any handler may run inside it. What it
// relies on, and what every handler that yields (the run, the folder scan, the list load, the
// save, the filters) keeps: a handler that runs inside a yield finds the lists and settings as
// they stand and changes them only through their models; it never frees or reuses what the
// handler it interrupts holds; and a click on the start button inside a run only asks that run
// to stop, whatever the caption reads: a run never starts inside another (running_).
class SearchRun {
  public:
    // `ahead`: how the workers judge files ahead of the run; without judging threads the run
    // judges every file itself.
    SearchRun(SearchWindow& window, ListItems& inputList, ListItems& results, EventLoop& loop,
              const CodePage& codePage, const SearchAheadLimits& ahead);
    ~SearchRun();

    // A click on the start button: starts a run, or, while one goes on, asks it to stop at the
    // next file. `guard` runs the click's numbered statements under the window's error report.
    void startOrStop(const Guard& guard);

    // Whether a click on the start button now asks the running search to stop: the button reads
    // "Stop" exactly while a run goes on and no stop has been asked for.
    bool clickStops() const;
    bool stopRequested() const { return stopRequested_; }
    // Between a run's start and its end, reports and boxes included.
    bool running() const { return running_; }
    // The start button's caption from before the run, put back when it ends.
    const QString& savedStartCaption() const { return savedStartCaption_; }

  private:
    void start(const Guard& g);
    void runOverInputList(const Guard& g);
    bool keepReading();
    // Asks the workers for the entries after `position` up to the run's `count`, with the
    // phrase and mode of now.
    void askAhead(int position, int count, const QString& phrase, bool matchCase);
    // Judges the file on the run's reader.
    FileSearcher::Verdict judge(const QString& path, const QString& phrase, bool matchCase,
                                const FileSearcher::KeepReading& keepReading);
    // Gives the entries whose worker verdicts wait for their version checks their verdicts, in
    // order: those whose answers are in, and all of them when `all` (or when too many wait).
    // False when the run is to end: a file judged again was abandoned, or the reader was.
    bool settle(const Guard& g, bool all, const FileSearcher::KeepReading& keepWaiting);

    // An entry the run came to whose worker verdict holds once its version check says so.
    struct Checking {
        QString path;
        QString phrase;
        bool matchCase;
        FileSearcher::Verdict verdict;
    };
    std::deque<Checking> checking_;
    // The run's guard while it goes through the entries, for the entries settled before a wait
    // lets the window's events run.
    const Guard* guard_ = nullptr;
    bool settling_ = false;

    SearchWindow& window_;
    ListItems& inputList_;
    ListItems& results_;
    EventLoop& loop_;
    RunReader reader_;
    std::unique_ptr<SearchAhead> ahead_;
    bool stopRequested_ = false;
    // Between a run's start and its end, reports and boxes included.
    bool running_ = false;
    QString savedStartCaption_;
    QElapsedTimer sinceYield_;
};

// The phrase box's text without the spaces around it (other blanks stay): empty when there is
// nothing to search for.
QString trimSpaces(const QString& text);
