// SPDX-License-Identifier: GPL-3.0-or-later
// vantorel-extract: reads PDF documents sent on its standard input and writes their text to it
// (search/documents/ExtractProtocol.h). The program talks to it over a socket on standard input,
// kills it when it takes too long and starts another; it links no Qt, only the PDF library.
#include "search/documents/ExtractProtocol.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Channel = 0;

bool readAll(char* to, size_t n) {
    while (n > 0) {
        const ssize_t got = ::read(Channel, to, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

bool writeAll(const char* from, size_t n) {
    while (n > 0) {
        const ssize_t put = ::write(Channel, from, n);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        n -= static_cast<size_t>(put);
    }
    return true;
}

bool writeFrame(uint32_t length, const char* text) {
    return writeAll(reinterpret_cast<const char*>(&length), sizeof length) &&
           (length == 0 || length == extract_protocol::DocumentUnreadable ||
            writeAll(text, length));
}

bool writeText(const std::vector<char>& text) {
    for (size_t at = 0; at < text.size(); at += extract_protocol::MostFrameBytes) {
        const size_t n = std::min<size_t>(text.size() - at, extract_protocol::MostFrameBytes);
        if (!writeFrame(static_cast<uint32_t>(n), text.data() + at))
            return false;
    }
    return true;
}

// The library's complaints about damaged files are no concern of the user's.
void quiet(const std::string&, void*) {}

// Answers one document; false when the program is gone.
bool answer(const std::vector<char>& data) {
    using extract_protocol::DocumentRead;
    using extract_protocol::DocumentUnreadable;
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(data.data(), static_cast<int>(data.size())));
    if (!document || document->is_locked())
        return writeFrame(DocumentUnreadable, nullptr);
    const int pages = document->pages();
    for (int i = 0; i < pages; ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        if (!page)
            return writeFrame(DocumentUnreadable, nullptr);
        std::vector<char> text = page->text().to_utf8();
        text.push_back('\n');
        if (!writeText(text))
            return false;
    }
    return writeFrame(DocumentRead, nullptr);
}

} // namespace

int main() {
    // The helper goes with the thread that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    poppler::set_debug_error_function(quiet, nullptr);
    std::vector<char> data;
    for (;;) {
        uint64_t length = 0;
        if (!readAll(reinterpret_cast<char*>(&length), sizeof length))
            return 0;
        if (length > extract_protocol::MostDocumentBytes)
            return 1;
        data.resize(length);
        if (!readAll(data.data(), length) || !answer(data))
            return 0;
    }
}
