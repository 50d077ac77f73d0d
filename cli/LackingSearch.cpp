// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LackingSearch.h"

#include "cli/FileJudges.h"
#include "cli/OutputStream.h"
#include "cli/ProgressLine.h"
#include "filelist/DroppedFiles.h"
#include "filelist/ListFile.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Guard.h"
#include "platform/ListItems.h"
#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

// How many gathered entries are judged as one batch at the least (the last batch aside).
constexpr qsizetype JudgedTogether = 256;

// The entries a walk or a list file gives, collected for the search: only appending is asked
// of them.
class CollectedEntries : public ListItems {
  public:
    QStringList entries;

    int count() const override { return static_cast<int>(entries.size()); }
    const QString& text(int position) const override { return entries.at(position - 1); }
    void setText(int, const QString&) override { unused(); }
    QString subItemText(int, int) const override { return {}; }
    void setSubItemText(int, int, const QString&) override { unused(); }
    void append(const QString& text) override { entries << text; }
    void appendBatch(QStringList texts) override {
        if (entries.isEmpty())
            entries = std::move(texts);
        else
            entries << texts;
    }
    void remove(int) override { unused(); }
    void removeBatch(const std::vector<int>&) override { unused(); }
    void clear() override { entries.clear(); }
    int columnHeaderCount() const override { return 0; }
    void addColumnHeader(const QString&) override {}
    QString columnHeaderCaption(int) const override { return {}; }
    void setColumnHeaderCaption(int, const QString&) override {}

  private:
    [[noreturn]] static void unused() { throw std::logic_error("not a list of the command line"); }
};

// No window waits for events.
class NoEvents : public EventLoop {
  public:
    void yield() override {}
};

class Search;

// The walk's failures, named on standard error under the folder walked.
class WalkReport : public FailureReport {
  public:
    explicit WalkReport(Search& search) : search_(search) {}
    void show(const QString& description, const QString& location, int line) override;
    QString root;

  private:
    Search& search_;
};

class Search {
  public:
    Search(const LackingOptions& options, const CodePage& codePage, int inFd, int outFd, int errFd)
        : options_(options), codePage_(codePage), inFd_(inFd), out_(outFd, ::isatty(outFd) == 1),
          errFd_(errFd), progress_(errFd), outIsTerminal_(::isatty(outFd) == 1),
          judges_(codePage, helperJudges()), walkReport_(*this) {}

    int run();
    // Names a path and what went wrong with it on standard error.
    void complain(const QString& path, const QString& reason);
    // The same for a failure met while gathering: said once the entries gathered before it are
    // judged, so that standard error names the paths in the order given.
    void complainInOrder(const QString& path, const QString& reason);

  private:
    void gatherPath(const QString& path);
    void gatherListFile(const QString& path);
    void readList(ListFileLines& lines, const QString& name, int fd, ReadableFile* file);
    // Judges the entries gathered so far and lets go of them.
    void judgeGathered();
    // Says the held complaints that come before the entry at `position` of the batch judged.
    void sayHeldBefore(qsizetype position);
    // Takes one file's verdict, in the order given; false ends the search.
    bool take(const QString& path, FileJudges::Verdict verdict, const QString& reason);
    bool finished() const { return quietHit_ || out_.error() != 0; }

    const LackingOptions& options_;
    const CodePage& codePage_;
    int inFd_;
    OutputStream out_;
    int errFd_;
    ProgressLine progress_;
    bool outIsTerminal_;
    FileJudges judges_;
    WalkReport walkReport_;
    NoEvents noEvents_;
    CollectedEntries gathered_;
    struct HeldComplaint {
        qsizetype before; // the number of gathered entries that come before it
        QString path;
        QString reason;
    };
    std::vector<HeldComplaint> held_;
    size_t heldSaid_ = 0;
    uint64_t done_ = 0;
    uint64_t known_ = 0;
    bool listed_ = false;
    bool failed_ = false;
    bool quietHit_ = false;
};

void WalkReport::show(const QString& description, const QString&, int) {
    search_.complainInOrder(root, description);
}

QString reasonOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlatformError& e) {
        return e.description();
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("LackingSearch", "Out of memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

void Search::complain(const QString& path, const QString& reason) {
    failed_ = true;
    progress_.clear();
    if (outIsTerminal_)
        out_.flush();
    const QByteArray line = QByteArrayLiteral("vantorel: ") + nativePath(path) +
                            QByteArrayLiteral(": ") + reason.toLocal8Bit() + '\n';
    writeAll(errFd_, line.constData(), static_cast<size_t>(line.size()));
}

void Search::complainInOrder(const QString& path, const QString& reason) {
    held_.push_back({gathered_.entries.size(), path, reason});
}

void Search::sayHeldBefore(qsizetype position) {
    for (; heldSaid_ < held_.size() && held_[heldSaid_].before <= position; ++heldSaid_)
        complain(held_[heldSaid_].path, held_[heldSaid_].reason);
}

bool Search::take(const QString& path, FileJudges::Verdict verdict, const QString& reason) {
    progress_.update(++done_, known_);
    if (verdict == FileJudges::Verdict::Failed) {
        complain(path, reason);
        return true;
    }
    if (verdict != FileJudges::Verdict::Lacks)
        return true;
    listed_ = true;
    if (options_.quiet) {
        quietHit_ = true;
        return false;
    }
    if (outIsTerminal_)
        progress_.clear();
    out_.append(nativePath(path));
    out_.append(options_.nullEnds ? '\0' : '\n');
    out_.endPiece();
    return out_.error() == 0;
}

void Search::judgeGathered() {
    if (finished())
        return;
    const QStringList entries = std::move(gathered_.entries);
    gathered_.entries = QStringList();
    known_ += static_cast<uint64_t>(entries.size());
    if (!entries.isEmpty())
        judges_.judge(entries, options_.phrase, !options_.ignoreCase,
                      [&](qsizetype i, FileJudges::Verdict verdict, const QString& reason) {
                          sayHeldBefore(i);
                          return take(entries[i], verdict, reason);
                      });
    if (!finished())
        sayHeldBefore(entries.size());
    held_.clear(); // all said, or the search ended
    heldSaid_ = 0;
}

void Search::gatherPath(const QString& path) {
    walkReport_.root = path;
    // A failure of the path itself (one the walk does not report on its own) names it.
    FailureReport& report = walkReport_;
    AddDroppedPaths({path}, gathered_, noEvents_, codePage_, Guard(report, QString()),
                    Guard(report, QString()), options_.pattern);
}

void Search::readList(ListFileLines& lines, const QString& name, int fd, ReadableFile* file) {
    std::vector<char> buffer(1 << 20);
    try {
        for (;;) {
            size_t n = 0;
            if (file) {
                n = file->read(buffer.data(), buffer.size());
            } else {
                const ssize_t got = ::read(fd, buffer.data(), buffer.size());
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    throw PlatformError::fromErrno(errno);
                n = static_cast<size_t>(got);
            }
            if (n == 0)
                break;
            lines.feed(QByteArrayView(buffer.data(), static_cast<qsizetype>(n)));
            // The lines read so far are searched while the rest of the list comes: a list that
            // another program writes is searched as it writes it.
            if (!lines.lines().isEmpty()) {
                gathered_.appendBatch(std::move(lines.lines()));
                lines.lines() = QStringList();
                judgeGathered();
                if (finished())
                    return;
            }
        }
    } catch (...) {
        complainInOrder(name, reasonOf(std::current_exception()));
    }
    lines.finish();
    gathered_.appendBatch(std::move(lines.lines()));
    lines.lines() = QStringList();
}

void Search::gatherListFile(const QString& path) {
    if (path == QStringLiteral("-")) {
        ListFileLines lines(codePage_);
        readList(lines, QCoreApplication::translate("LackingSearch", "(standard input)"), inFd_,
                 nullptr);
        return;
    }
    try {
        ReadableFile file(path);
        ListFileLines lines(codePage_, static_cast<qsizetype>(file.size()));
        readList(lines, path, -1, &file);
    } catch (...) {
        complainInOrder(path, reasonOf(std::current_exception()));
    }
}

int Search::run() {
    for (const LackingOptions::Input& input : options_.inputs) {
        if (input.kind == LackingOptions::Input::Kind::ListFile)
            gatherListFile(input.path);
        else
            gatherPath(input.path);
        // Files named one by one are judged together, so that the helpers share them: a shell
        // pattern's twenty large files are read side by side, not one after another.
        if (gathered_.entries.size() >= JudgedTogether)
            judgeGathered();
        if (finished())
            break;
    }
    judgeGathered();
    progress_.clear();
    out_.flush();
    if (out_.error() != 0) {
        const QByteArray line =
            QByteArrayLiteral("vantorel: ") +
            QCoreApplication::translate("LackingSearch", "standard output").toLocal8Bit() +
            QByteArrayLiteral(": ") + QByteArray(std::strerror(out_.error())) + '\n';
        writeAll(errFd_, line.constData(), static_cast<size_t>(line.size()));
        return 2;
    }
    if (quietHit_)
        return 0; // as grep -q: a file found ends the search, whatever went before
    if (failed_)
        return 2;
    return listed_ ? 0 : 1;
}

} // namespace

int runLackingSearch(const LackingOptions& options, const CodePage& codePage, int inFd, int outFd,
                     int errFd) {
    Search search(options, codePage, inFd, outFd, errFd);
    return search.run();
}
