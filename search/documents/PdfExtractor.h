// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/DocumentOutcome.h"

#include <QString>
#include <chrono>
#include <sys/types.h>

class ByteSource;
class TextMatcher;

// Reads PDF documents in a helper process (vantorel-extract, beside the program), so that the
// PDF library crashing, hanging or exhausting memory on a hostile file costs only that file:
// it is judged by its bytes and the helper started again for the next. One helper serves one
// search worker, started when its first PDF comes and kept for the next; a worker told to stop
// kills it at once.
//
// The helper answers page by page, so the time it may take is bounded per page: a page (or the
// opening of the document, before the first) that takes longer than the bound gets the helper
// killed, and the file is judged by its bytes; the next PDF starts a new helper. A page that
// never ends (forms drawing each other without end) costs the bound, and the pages before it
// still count: a phrase found on them makes the file contain it.
class PdfExtractor {
  public:
    // The longest the helper may take over one page.
    static constexpr std::chrono::milliseconds MostPageTime{10'000};

    // The helper beside the running program.
    PdfExtractor();
    explicit PdfExtractor(QString helperPath,
                          std::chrono::milliseconds mostPageTime = MostPageTime);
    ~PdfExtractor();
    PdfExtractor(const PdfExtractor&) = delete;
    PdfExtractor& operator=(const PdfExtractor&) = delete;

    DocumentOutcome match(ByteSource& document, TextMatcher& matcher,
                          const KeepReadingDocument& keepReading);

  private:
    enum class Wait { Ready, Stopped, TimedOut };
    bool start();
    void kill();
    Wait waitFor(short events, const KeepReadingDocument& keepReading);
    bool sendAll(const char* data, size_t n, const KeepReadingDocument& keepReading, Wait& why);
    bool receiveAll(char* data, size_t n, const KeepReadingDocument& keepReading, Wait& why);

    QString helperPath_;
    std::chrono::milliseconds mostPageTime_;
    pid_t pid_ = -1;
    int channel_ = -1;
};
