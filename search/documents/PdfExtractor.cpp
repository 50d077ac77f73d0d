// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/PdfExtractor.h"

#include "platform/PlatformError.h"
#include "search/documents/ByteSource.h"
#include "search/documents/ExpansionBudget.h"
#include "search/documents/ExtractProtocol.h"
#include "search/documents/TextMatcher.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// environ is passed to posix_spawn, so the helper starts with this process's environment.
extern char** environ;

namespace {

// How often a worker waiting for the helper asks whether to go on.
constexpr int WaitSliceMs = 50;

// Follows the /proc/self/exe link to the running program's path and names vantorel-extract in the
// same directory.
QString helperBesideProgram() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(program).dir().filePath(QStringLiteral("vantorel-extract"));
}

} // namespace

PdfExtractor::PdfExtractor() : PdfExtractor(helperBesideProgram()) {}

PdfExtractor::PdfExtractor(QString helperPath, std::chrono::milliseconds mostPageTime)
    : helperPath_(std::move(helperPath)), mostPageTime_(mostPageTime) {}

// A helper still running is killed and reaped here, so none outlives its extractor.
PdfExtractor::~PdfExtractor() {
    kill();
}

// The helper's end of the socket pair becomes its standard input, and its standard output goes to
// /dev/null, so both the document and the frames that answer it travel over that one socket.
// Returns false, leaving pid_ and channel_ untouched, when the pair or the spawn fails.
bool PdfExtractor::start() {
    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of any other child; dup2 clears close-on-exec only on the
    // helper's copy at descriptor 0.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const QByteArray path = QFile::encodeName(helperPath_);
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // The parent's copy of the helper's end is already closed, so recv sees the end of the stream
    // once the helper exits.
    if (failed != 0) {
        ::close(ends[0]);
        return false;
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    // The channel is non-blocking: send and recv return EAGAIN instead of blocking, so every wait
    // goes through waitFor's bounded poll.
    pid_ = pid;
    channel_ = ends[0];
    return true;
}

// The channel is closed before the helper is killed; waitpid then reaps it, retrying on EINTR.
// pid_ is left at -1, so the next match starts a new helper, and a second call does nothing.
void PdfExtractor::kill() {
    if (channel_ >= 0)
        ::close(channel_);
    channel_ = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
}

// Each wait starts the bound afresh: the helper writes a frame after every page, so a wait for
// the next frame is the wait for the next page.
PdfExtractor::Wait PdfExtractor::waitFor(short events, const KeepReadingDocument& keepReading) {
    // The deadline is fixed once per call; each slice reuses it.
    const auto deadline = std::chrono::steady_clock::now() + mostPageTime_;
    for (;;) {
        pollfd p{channel_, events, 0};
        // Polling in slices of WaitSliceMs checks keepReading about every 50 ms; with the default
        // 10,000 ms bound that is up to about 200 slices before TimedOut.
        const int n = ::poll(&p, 1, WaitSliceMs);
        if (n > 0)
            return Wait::Ready;
        // A poll error other than an interruption is reported as TimedOut, so the caller kills the
        // helper and the file is Unreadable.
        if (n < 0 && errno != EINTR)
            return Wait::TimedOut;
        if (keepReading && !keepReading())
            return Wait::Stopped;
        // The deadline is checked after keepReading, so a stop asked for in the last slice gives
        // Stopped rather than TimedOut.
        if (std::chrono::steady_clock::now() > deadline)
            return Wait::TimedOut;
    }
}

bool PdfExtractor::sendAll(const char* data, size_t n, const KeepReadingDocument& keepReading,
                           Wait& why) {
    while (n > 0) {
        // MSG_NOSIGNAL turns a write to a dead helper into an EPIPE error instead of a SIGPIPE
        // that would end the program.
        const ssize_t put = ::send(channel_, data, n, MSG_NOSIGNAL);
        if (put > 0) {
            data += put;
            n -= static_cast<size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            why = waitFor(POLLOUT, keepReading);
            if (why != Wait::Ready)
                return false;
            continue;
        }
        why = Wait::TimedOut; // the helper is gone
        return false;
    }
    return true;
}

bool PdfExtractor::receiveAll(char* data, size_t n, const KeepReadingDocument& keepReading,
                              Wait& why) {
    while (n > 0) {
        // recv returns 0 once the helper has closed its end; that case falls through to the final
        // branch.
        const ssize_t got = ::recv(channel_, data, n, 0);
        if (got > 0) {
            data += got;
            n -= static_cast<size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            why = waitFor(POLLIN, keepReading);
            if (why != Wait::Ready)
                return false;
            continue;
        }
        why = Wait::TimedOut; // the helper ended: it crashed on the document
        return false;
    }
    return true;
}

// Reads the whole document, sends its length and bytes, then reads frames until an end marker, the
// phrase, or a failure. Every failure that leaves the helper mid-answer goes through failed(),
// which kills it.
DocumentOutcome PdfExtractor::match(ByteSource& document, TextMatcher& matcher,
                                    const KeepReadingDocument& keepReading) {
    // The document goes whole: the library wants it whole anyway.
    std::vector<char> bytes;
    try {
        if (!document.rewind())
            return DocumentOutcome::Unreadable;
        char piece[64 * 1024];
        while (const size_t n = document.read(piece, sizeof piece)) {
            // The size is checked before appending: a document whose bytes would pass
            // MostDocumentBytes (256 MiB) is never sent.
            if (bytes.size() + n > extract_protocol::MostDocumentBytes)
                return DocumentOutcome::Unreadable;
            bytes.insert(bytes.end(), piece, piece + n);
            if (keepReading && !keepReading())
                return DocumentOutcome::Abandoned;
        }
    } catch (const PlatformError&) {
        return DocumentOutcome::Unreadable;
    }
    // The helper is started lazily and kept while pid_ is set; a start failure makes this document
    // Unreadable.
    if (pid_ < 0 && !start())
        return DocumentOutcome::Unreadable;

    Wait why = Wait::Ready;
    // Sent as a uint64_t in this machine's byte order, as the protocol requires.
    const uint64_t length = bytes.size();
    const auto failed = [&] {
        // A helper left in the middle of an answer serves no other document.
        kill();
        // Only a stop asked for by the caller gives Abandoned; a timeout, a crash or a bad frame
        // gives Unreadable.
        return why == Wait::Stopped ? DocumentOutcome::Abandoned : DocumentOutcome::Unreadable;
    };
    if (!sendAll(reinterpret_cast<const char*>(&length), sizeof length, keepReading, why) ||
        !sendAll(bytes.data(), bytes.size(), keepReading, why))
        return failed();
    // Swapping with an empty vector releases the document's memory before the answer is read;
    // clear would keep the capacity.
    std::vector<char>().swap(bytes);
    std::vector<char> text;
    ExpansionBudget budget;
    for (;;) {
        // Each frame begins with a 4-byte header: 0 and 0xFFFFFFFF end the answer, and any other
        // value is a length of text.
        uint32_t frame = 0;
        if (!receiveAll(reinterpret_cast<char*>(&frame), sizeof frame, keepReading, why))
            return failed();
        // The helper finished this document cleanly and stays alive for the next one.
        if (frame == extract_protocol::DocumentRead)
            return DocumentOutcome::Lacks;
        if (frame == extract_protocol::DocumentUnreadable)
            return DocumentOutcome::Unreadable;
        // A length over MostFrameBytes cannot come from a working helper, so the helper is killed.
        if (frame > extract_protocol::MostFrameBytes)
            return failed();
        // The text of a page may run long: at most the expanded text a file may give.
        if (!budget.spend(frame, length))
            return failed();
        text.resize(frame);
        if (!receiveAll(text.data(), frame, keepReading, why))
            return failed();
        // feedUtf8 carries a UTF-8 sequence split between two frames into the next one, and the
        // matcher keeps the tail of earlier pages.
        if (matcher.feedUtf8(text.data(), text.size())) {
            // The rest of the answer is not wanted; a new helper costs less than waiting.
            kill();
            return DocumentOutcome::Found;
        }
    }
}
