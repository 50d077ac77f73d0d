// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CallThread.h"
#include "platform/CodePage.h"
#include "platform/ReadableFile.h"
#include "search/FileSearcher.h"

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Opens, looks up and reads the files a search run judges itself on a thread of the platform's
// (CallThread), so that the window's thread never calls into a file system during a run: a file
// system that stops answering (a lost network server, a stopped FUSE daemon) holds that thread,
// while the window keeps painting and takes "Stop" and a close request.
//
// The thread starts with the run's first file and ends with the run (finish()). A file given up
// while its call has not returned (the run stopped) is left to the thread together with the
// searcher reading it, and the next file gets a new thread and a new searcher. Where the system
// refuses a thread, the run's own thread judges the file, as without this reader.
class RunReader {
  public:
    // What a worker found of a file ahead of the run: taken when askSameVersion() answers that the
    // file still has the version it was judged at.
    struct Known {
        FileSearcher::Verdict verdict;
        FileVersion version;
    };

    // The reader thread's name, as the system lists it.
    static constexpr const char* ThreadName = "vantorel-run";

    explicit RunReader(const CodePage& codePage);
    RunReader(const RunReader&) = delete;
    RunReader& operator=(const RunReader&) = delete;

    // Judges the file on the reader's thread and waits for the verdict, asking `keepWaiting`
    // every few milliseconds (it lets the window's events run); Abandoned when that said no.
    // Fails with what judging the file failed with.
    FileSearcher::Verdict judge(const QString& path, const QString& phrase, bool matchCase,
                                const FileSearcher::KeepReading& keepWaiting);

    // Asks whether the file at `path` still has the version a worker judged it at. The questions
    // are answered on the reader's thread in batches, in the order asked, so that the run does
    // not hand every small file over to another thread and back (that costs more than the
    // look-up itself); takeAnswer() takes the answers.
    void askSameVersion(const QString& path, const FileVersion& version);
    enum class Answer { Same, Changed, NotYet, Abandoned };
    // The answer to the oldest question not yet answered here. `wait`: looks up every question
    // still open, asking `keepWaiting` every few milliseconds; Abandoned when that said no (the
    // questions still open are dropped). Without waiting: looks them up once a batch is full,
    // NotYet otherwise. Only when a question is outstanding.
    Answer takeAnswer(bool wait, const FileSearcher::KeepReading& keepWaiting);

    // The run has ended: the thread ends, and with it the buffers sized for the phrase.
    void finish();

  private:
    struct Question {
        QString path;
        FileVersion version;
    };
    // Looks up the open questions on the reader's thread; false when the run gave up waiting.
    bool answerQuestions(const FileSearcher::KeepReading& keepWaiting);

    const CodePage codePage_;
    // Asked and not yet looked up.
    std::vector<Question> unsent_;
    // Looked up and not yet taken, in the order asked: whether the file is still the same.
    std::deque<bool> answers_;
    // Shared with the call under way, which keeps it when the run gives the call up.
    std::shared_ptr<FileSearcher> searcher_;
    CallThread thread_;
};
