// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchRun.h"

#include "platform/EventLoop.h"
#include "platform/ListItems.h"
#include "platform/PathNames.h"
#include "platform/PlatformError.h"
#include "search/SearchAhead.h"
#include "search/SearchWindow.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <algorithm>

namespace {

// The start button's caption while a run goes on.
QString stopCaption() {
    //: The start button's caption while a search runs; a click on it stops the run.
    return QCoreApplication::translate("SearchRun", "Stop");
}

// How long the run reads one file before it lets the window's events run again: a file that
// takes long to read (a huge one, a slow disk, an endless pseudo-file) keeps the window
// painting and a click on "Stop" taken within a blink.
constexpr qint64 ReadYieldInterval = 25;
// The entries whose version checks the run lets wait while it goes on: enough that the reader
// answers many at each wake, few enough that the results follow the bar closely.
constexpr size_t MostChecking = 256;
// How long a stopped run waits for the version checks of the entries it came to.
constexpr qint64 SettleAfterStop = 100;

} // namespace

SearchRun::SearchRun(SearchWindow& window, ListItems& inputList, ListItems& results,
                     EventLoop& loop, const CodePage& codePage, const SearchAheadLimits& ahead)
    : window_(window), inputList_(inputList), results_(results), loop_(loop), reader_(codePage) {
    if (ahead.judges > 0)
        ahead_ = std::make_unique<SearchAhead>(codePage, ahead);
}

SearchRun::~SearchRun() = default;

bool SearchRun::clickStops() const {
    return window_.startCaption() == stopCaption();
}

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void SearchRun::startOrStop(const Guard& g) {
    bool stopping = false;
    g(100, [&] { stopping = clickStops(); });
    if (stopping) {
        g(172, [&] { window_.setStartCaption(savedStartCaption_); });
        g(174, [&] { stopRequested_ = true; });
        return;
    }
    // A second click while the run waits for a file, its caption already put back by a first
    // one, is a stop too: a run inside the run would free the buffers the outer one reads into.
    if (running_) {
        stopRequested_ = true;
        return;
    }
    running_ = true;
    const struct Ended {
        bool& running;
        ~Ended() { running = false; }
    } ended{running_};
    start(g);
}

void SearchRun::start(const Guard& g) {
    bool blank = false;
    g(102, [&] { blank = trimSpaces(window_.phrase()).isEmpty(); });
    if (blank) {
        g(104, [&] {
            window_.showMessage(
                QCoreApplication::translate("SearchRun", "Input search for what phrase."));
        });
        return;
    }
    g(106, [&] { window_.showHourglass(true); });
    g(108, [&] { savedStartCaption_ = window_.startCaption(); });
    g(110, [&] { window_.setStartCaption(stopCaption()); });
    g(112, [&] { stopRequested_ = false; });

    bool empty = false;
    g(114, [&] { empty = inputList_.count() == 0; });
    if (empty) {
        g(166, [&] {
            window_.showMessage(QCoreApplication::translate("SearchRun", "No folders added."));
        });
        g(168, [&] { window_.setStartCaption(savedStartCaption_); });
        g(170, [&] { stopRequested_ = true; });
        window_.showHourglass(false);
        return;
    }

    runOverInputList(g);
    // No worker reads on once the run has ended, however it ended, and nothing sized for the
    // phrase outlives the run.
    if (ahead_)
        ahead_->stop();
    reader_.finish();

    // The header is looked up at a statement of its own and the caption read there is dropped:
    // a list without the header fails at this line, and the caption is set at the next one.
    g(150, [&] { (void)inputList_.columnHeaderCaption(1); });
    g(152, [&] {
        inputList_.setColumnHeaderCaption(1, QCoreApplication::translate("Form1", "File(s)"));
    });
    g(154, [&] { window_.showHourglass(false); });
    g(156, [&] { window_.setProgress(0); });
    g(158, [&] { window_.setProgressText(QCoreApplication::translate("Form1", "Progress Bar")); });
    g(160, [&] { window_.showMessage(QCoreApplication::translate("SearchRun", "Done.")); });
    g(162, [&] { window_.setStartCaption(savedStartCaption_); });
    g(164, [&] { stopRequested_ = true; });
}

bool SearchRun::keepReading() {
    if (sinceYield_.elapsed() >= ReadYieldInterval) {
        // A handler that runs in this yield finds every entry before the waited-for one with its
        // verdict, as far as the reader has answered (a check it has not answered in all that
        // time waits on a file system).
        if (guard_ && !settling_)
            settle(*guard_, false, [this] { return keepReading(); });
        // The file takes long: the bar names it now rather than when its next show is due.
        window_.showProgressNow();
        loop_.yieldWhileWaiting();
        window_.showHourglass(true);
        sinceYield_.start();
    }
    return !stopRequested_;
}

// The run over the entries that the input list holds when it starts.
void SearchRun::runOverInputList(const Guard& g) {
    int count = 0;
    g(116, [&] { count = inputList_.count(); });
    const FileSearcher::KeepReading keepReading = [this] { return this->keepReading(); };
    guard_ = &g;
    const struct Ended {
        const Guard*& guard;
        ~Ended() { guard = nullptr; }
    } ended{guard_};
    //: The progress bar's text while a file is searched; the file's name follows it.
    const QString processing = QCoreApplication::translate("SearchRun", "Processing: ");
    for (int i = 1; i <= count; ++i) {
        // Entries removed during the run end it at the list's end.
        if (i > inputList_.count())
            break;
        QString path;
        g(118, [&] { path = inputList_.text(i); });
        g(120, [&] {
            // Against the entries there are now: some may have gone while the run yielded.
            const double share = static_cast<double>(i) / inputList_.count();
            window_.setProgress(static_cast<int>(share * 100));
        });
        g(122, [&] {
            // Built in one piece: the run sets this text for every file.
            window_.setProgressText(processing % FileNamePartView(path));
        });
        // A handler that runs in a yield that takes input finds every entry before this one with
        // its verdict, as without the version checks running behind the run.
        if (loop_.nextYieldTakesInput() && !settle(g, true, keepReading))
            break;
        g(124, [&] { loop_.yield(); });
        sinceYield_.start();
        // Set again for every file: another long operation started during the yield (a filter, a
        // folder scan, a save) puts the normal pointer back when it ends, and the run's hourglass
        // must outlast it.
        g(126, [&] { window_.showHourglass(true); });
        if (stopRequested_)
            break;
        // The phrase and the case mode are read afresh for every file, so an edit made while
        // the run goes on applies from the next file.
        const bool matchCase = window_.matchCase();
        const QString phrase = window_.phrase();
        askAhead(i, count, phrase, matchCase);
        std::optional<RunReader::Known> known;
        bool abandoned = false;
        if (ahead_ && !g(130, [&] {
                const auto judged = ahead_->take(i, path, keepReading);
                // A stop taken while a worker judged the file: the file gets no verdict.
                abandoned = judged && judged->verdict == FileSearcher::Verdict::Abandoned;
                if (judged && !abandoned)
                    known = RunReader::Known{judged->verdict, judged->version};
            }))
            continue;
        if (abandoned)
            break;
        // A worker's verdict waits for the check of the file's version, which the reader makes
        // after the run came to the entry, while the run goes on to the next ones.
        if (known) {
            reader_.askSameVersion(path, known->version);
            checking_.push_back(Checking{path, phrase, matchCase, known->verdict});
            if (!settle(g, false, keepReading))
                break;
            continue;
        }
        // Every entry before this one has its verdict (and its report) first.
        if (!settle(g, true, keepReading))
            break;
        auto verdict = FileSearcher::Verdict::Contains;
        // A file that cannot be read is reported and not judged.
        if (!g(130, [&] { verdict = judge(path, phrase, matchCase, keepReading); }))
            continue;
        // A stop taken while the file was read: the file gets no verdict, the run ends.
        if (verdict == FileSearcher::Verdict::Abandoned)
            break;
        if (verdict == FileSearcher::Verdict::Lacks)
            g(matchCase ? 140 : 144, [&] { results_.append(path); });
    }
    // The entries the run came to before it ended get their verdicts, also after a stop: their
    // checks take moments, unless a file system stopped answering, which the run waits for no
    // longer than a click's answer.
    QElapsedTimer stopping;
    stopping.start();
    settle(g, true, [&] {
        const bool going = keepReading();
        return going || stopping.elapsed() < SettleAfterStop;
    });
    checking_.clear();
}

bool SearchRun::settle(const Guard& g, bool all, const FileSearcher::KeepReading& keepWaiting) {
    if (settling_)
        return true;
    settling_ = true;
    const struct Settled {
        bool& settling;
        ~Settled() { settling = false; }
    } settled{settling_};
    while (!checking_.empty()) {
        const bool wait = all || checking_.size() > MostChecking;
        const RunReader::Answer answer = reader_.takeAnswer(wait, keepWaiting);
        if (answer == RunReader::Answer::NotYet)
            return true;
        if (answer == RunReader::Answer::Abandoned) {
            checking_.clear();
            return false;
        }
        const Checking entry = std::move(checking_.front());
        checking_.pop_front();
        auto verdict = entry.verdict;
        // A file changed since a worker read it is judged again, as it is now.
        if (answer == RunReader::Answer::Changed) {
            if (!g(130, [&] {
                    verdict = judge(entry.path, entry.phrase, entry.matchCase, keepWaiting);
                }))
                continue;
            if (verdict == FileSearcher::Verdict::Abandoned) {
                checking_.clear();
                return false;
            }
        }
        if (verdict == FileSearcher::Verdict::Lacks)
            g(entry.matchCase ? 140 : 144, [&] { results_.append(entry.path); });
    }
    return true;
}

void SearchRun::askAhead(int position, int count, const QString& phrase, bool matchCase) {
    if (!ahead_)
        return;
    // A phrase or mode changed during the run makes whatever was judged ahead useless.
    if (!ahead_->judgesWith(phrase, matchCase))
        ahead_->restart(phrase, matchCase);
    // Asked for half a window at a time, so that the workers wake once for many files.
    const int window = ahead_->limits().filesAhead;
    const int first = std::max(position, ahead_->lastRequested()) + 1;
    if (first > position + window / 2 + 1)
        return;
    // Entries added during the run are not the run's: no worker reads them.
    const int last = std::min({count, inputList_.count(), position + window});
    QStringList paths;
    for (int k = first; k <= last; ++k)
        paths << inputList_.text(k);
    ahead_->request(first, paths);
}

FileSearcher::Verdict SearchRun::judge(const QString& path, const QString& phrase, bool matchCase,
                                       const FileSearcher::KeepReading& keepReading) {
    if (!ahead_)
        return reader_.judge(path, phrase, matchCase, keepReading);
    try {
        return reader_.judge(path, phrase, matchCase, keepReading);
    } catch (const PlatformError& e) {
        // The helper threads' files may have held the descriptors this one needed (and may have
        // closed them since): once none is open, the run tries again, and reports only what it
        // meets then.
        if (!isDescriptorShortage(e))
            throw;
        ahead_->releaseDescriptors(keepReading);
    }
    return reader_.judge(path, phrase, matchCase, keepReading);
}
