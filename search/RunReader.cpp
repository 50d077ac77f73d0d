// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RunReader.h"

#include <chrono>

namespace {

// How often the run, waiting for the reader, asks whether to go on waiting.
constexpr auto WaitSlice = std::chrono::milliseconds(2);
// The reader's stack holds the calls of one search; its buffers are on the heap.
constexpr size_t ReaderStackSize = 256 * 1024;

} // namespace

RunReader::RunReader(const CodePage& codePage)
    : codePage_(codePage), thread_(ThreadName, ReaderStackSize) {}

void RunReader::finish() {
    thread_.finish();
    searcher_.reset();
}

FileSearcher::Verdict RunReader::judge(const QString& path, const QString& phrase, bool matchCase,
                                       const FileSearcher::KeepReading& keepWaiting,
                                       const std::optional<Known>& known) {
    if (!searcher_)
        searcher_ = std::make_shared<FileSearcher>(codePage_);
    // The call owns what it touches: given up, it reads on after the run has let it go.
    auto verdict = std::make_shared<FileSearcher::Verdict>(FileSearcher::Verdict::Abandoned);
    const auto judgeFile = [searcher = searcher_, verdict, path, phrase, matchCase,
                            known](const CallThread::KeepGoing& keepReading) {
        // A file changed or gone since a worker judged it is judged again, as it is now.
        if (known && fileVersionOf(path) == known->version)
            *verdict = known->verdict;
        else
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
