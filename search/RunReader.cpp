// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RunReader.h"

#include <chrono>

namespace {

// How often the run, waiting for the reader, asks whether to go on waiting.
constexpr auto WaitSlice = std::chrono::milliseconds(2);
// The reader's stack holds the calls of one search; its buffers are on the heap.
constexpr size_t ReaderStackSize = 256 * 1024;
// Version questions are looked up this many at a time: one hand-over for them all. The run
// waits for the whole batch, so it stays small beside the window's 5 ms between polls (a look-up
// costs a few microseconds), and large beside the hand-over, which wakes a thread each way.
constexpr size_t QuestionBatch = 256;

} // namespace

RunReader::RunReader(const CodePage& codePage)
    : codePage_(codePage), thread_(ThreadName, ReaderStackSize) {}

void RunReader::finish() {
    thread_.finish();
    searcher_.reset();
    unsent_.clear();
    answers_.clear();
}

FileSearcher::Verdict RunReader::judge(const QString& path, const QString& phrase, bool matchCase,
                                       const FileSearcher::KeepReading& keepWaiting) {
    if (!searcher_)
        searcher_ = std::make_shared<FileSearcher>(codePage_);
    // The call owns what it touches: given up, it reads on after the run has let it go.
    auto verdict = std::make_shared<FileSearcher::Verdict>(FileSearcher::Verdict::Abandoned);
    const auto judgeFile = [searcher = searcher_, verdict, path, phrase,
                            matchCase](const CallThread::KeepGoing& keepReading) {
        *verdict = searcher->judge(path, phrase, matchCase, keepReading);
    };
    if (thread_.call(judgeFile, WaitSlice, keepWaiting) == CallThread::Outcome::GivenUp) {
        // A stop taken while the file was judged: the file gets no verdict, and the searcher
        // stays with the call.
        searcher_.reset();
        return FileSearcher::Verdict::Abandoned;
    }
    return *verdict;
}

void RunReader::askSameVersion(const QString& path, const FileVersion& version) {
    unsent_.push_back(Question{path, version});
}

bool RunReader::answerQuestions(const FileSearcher::KeepReading& keepWaiting) {
    // The call owns its questions and answers: given up, it looks on after the run let it go.
    auto questions = std::make_shared<std::vector<Question>>(std::move(unsent_));
    unsent_.clear();
    auto same = std::make_shared<std::vector<bool>>();
    same->reserve(questions->size());
    const auto lookUp = [questions, same](const CallThread::KeepGoing& keepGoing) {
        for (const Question& question : *questions) {
            if (!keepGoing())
                return;
            same->push_back(fileVersionOf(question.path) == question.version);
        }
    };
    if (thread_.call(lookUp, WaitSlice, keepWaiting) == CallThread::Outcome::GivenUp) {
        // A look-up that does not return (a file system that stopped answering) is left to the
        // thread; the questions still open get no answer.
        answers_.clear();
        return false;
    }
    answers_.insert(answers_.end(), same->begin(), same->end());
    return true;
}

RunReader::Answer RunReader::takeAnswer(bool wait, const FileSearcher::KeepReading& keepWaiting) {
    if (answers_.empty() && (wait || unsent_.size() >= QuestionBatch) && !unsent_.empty() &&
        !answerQuestions(keepWaiting))
        return Answer::Abandoned;
    if (answers_.empty())
        return wait ? Answer::Abandoned : Answer::NotYet;
    const bool same = answers_.front();
    answers_.pop_front();
    return same ? Answer::Same : Answer::Changed;
}
