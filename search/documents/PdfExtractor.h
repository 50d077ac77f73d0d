// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/DocumentOutcome.h"

#include <QString>
#include <sys/types.h>

class ByteSource;
class TextMatcher;

// Reads PDF documents in a helper process (vantorel-extract, beside the program), so that the
// PDF library crashing, hanging or exhausting memory on a hostile file costs only that file:
// it is judged by its bytes and the helper started again for the next. One helper serves one
// search worker, started when its first PDF comes and kept for the next; a worker told to stop
// kills it at once.
class PdfExtractor {
  public:
    // The helper beside the running program.
    PdfExtractor();
    explicit PdfExtractor(QString helperPath);
    ~PdfExtractor();
    PdfExtractor(const PdfExtractor&) = delete;
    PdfExtractor& operator=(const PdfExtractor&) = delete;

    // The longest the helper may go without a word (a page of text, the answer's end).
    static constexpr int MostSilenceMs = 10'000;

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
    pid_t pid_ = -1;
    int channel_ = -1;
};
