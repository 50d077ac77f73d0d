// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/ReadableFile.h"
#include "search/FileSearcher.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class WorkerThread;

// The thread that opens, looks up and reads the files a search run judges itself, so that the
// window's thread never calls into a file system during a run: a file system that stops
// answering (a lost network server, a stopped FUSE daemon) holds this thread, while the window
// keeps painting and takes "Stop" and a close request.
//
// The thread starts with the run's first file and ends with the run (finish()). A file given up
// while its call has not returned (the run stopped) is left to the thread: it owns everything it
// touches, drops its verdict when the call returns and then ends; the next file gets a new
// thread. Where the system refuses a thread, the run's own thread judges the file, as without
// this reader.
class RunReader {
  public:
    // What a worker found of a file ahead of the run: taken when the file still has the version
    // it was judged at.
    struct Known {
        FileSearcher::Verdict verdict;
        FileVersion version;
    };

    // The reader thread's name, as the system lists it.
    static constexpr const char* ThreadName = "vantorel-run";

    explicit RunReader(const CodePage& codePage);
    ~RunReader();
    RunReader(const RunReader&) = delete;
    RunReader& operator=(const RunReader&) = delete;

    // Judges the file on the reader's thread and waits for the verdict, asking `keepWaiting`
    // every few milliseconds (it lets the window's events run); Abandoned when that said no.
    // Fails with what judging the file failed with.
    FileSearcher::Verdict judge(const QString& path, const QString& phrase, bool matchCase,
                                const FileSearcher::KeepReading& keepWaiting,
                                const std::optional<Known>& known = std::nullopt);

    // Asks whether the file at `path` still has the version a worker judged it at: the reader
    // looks it up after every question asked before, and the run goes on meanwhile rather than
    // wait for each file (a hand-over to another thread and back costs more than the look-up of a
    // small file). The questions go to the thread in batches; takeAnswer() sends what is left.
    // False when no thread could start: the caller judges the file itself.
    bool askSameVersion(const QString& path, const FileVersion& version);
    enum class Answer { Same, Changed, NotYet, Abandoned };
    // The answer to the oldest question not yet answered here, in the order asked. `wait`: waits
    // for it, asking `keepWaiting` every few milliseconds; Abandoned when that said no (the
    // answers still to come are dropped). Without waiting: NotYet when it is not in. Only when
    // a question is outstanding.
    Answer takeAnswer(bool wait, const FileSearcher::KeepReading& keepWaiting);

    // The run has ended: the thread ends, and with it the buffers sized for the phrase.
    void finish();

  private:
    struct Shared;
    struct Question {
        QString path;
        FileVersion version;
    };
    bool startThread();
    void abandon();
    void sendQuestions();

    const CodePage codePage_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<WorkerThread> thread_;
    // The run's own thread judges where no thread could start.
    std::unique_ptr<FileSearcher> here_;
    // Questions asked and not yet handed to the thread.
    std::vector<Question> unsent_;
    // Answers taken from the thread now running.
    uint64_t taken_ = 0;
};
