// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/OtherEncoding.h"

#include "platform/CodePage.h"
#include "platform/PlatformError.h"
#include "search/documents/ByteSource.h"
#include "search/documents/TextMatcher.h"

#include <QStringDecoder>
#include <memory>
#include <optional>
#include <uchardet.h>
#include <vector>

namespace {

constexpr size_t PieceSize = 128 * 1024;
// The detector is sure enough after this much of a file.
constexpr size_t DetectionBytes = 1 << 20;

struct FreeDetector {
    void operator()(uchardet_t d) const { uchardet_delete(d); }
};

// Reads the source from its start, handing each piece to `take`; false when abandoned.
template <class Take>
std::optional<bool> eachPiece(ByteSource& source, const KeepReadingDocument& keepReading,
                              Take take) {
    if (!source.rewind())
        return std::nullopt;
    std::vector<char> piece(PieceSize);
    while (const size_t n = source.read(piece.data(), piece.size())) {
        if (!take(piece.data(), n))
            break;
        if (keepReading && !keepReading())
            return false;
    }
    return true;
}

DocumentOutcome outcomeOf(std::optional<bool> read, bool found) {
    if (!read)
        return DocumentOutcome::Unreadable;
    if (!*read)
        return DocumentOutcome::Abandoned;
    return found ? DocumentOutcome::Found : DocumentOutcome::Lacks;
}

// Under a single-byte locale: the file's text as UTF-8, when all of it is valid UTF-8.
DocumentOutcome matchAsUtf8(ByteSource& source, TextMatcher& matcher,
                            const KeepReadingDocument& keepReading) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const std::optional<bool> read =
        eachPiece(source, keepReading, [&](const char* bytes, size_t n) {
            const QString text = decoder.decode(QByteArrayView(bytes, qsizetype(n)));
            if (decoder.hasError())
                return false;
            matcher.feed(text); // read on to the end: all of it must be UTF-8
            return true;
        });
    return outcomeOf(read, matcher.found() && !decoder.hasError());
}

// Under a UTF-8 locale: the file's text in the single-byte encoding detected for it, when it is
// not valid UTF-8.
DocumentOutcome matchAsDetected(ByteSource& source, TextMatcher& matcher,
                                const KeepReadingDocument& keepReading) {
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, FreeDetector> detector(uchardet_new());
    QStringDecoder utf8(QStringDecoder::Utf8);
    size_t fed = 0;
    const std::optional<bool> read =
        eachPiece(source, keepReading, [&](const char* bytes, size_t n) {
            if (!utf8.hasError()) {
                const QString decoded = utf8.decode(QByteArrayView(bytes, qsizetype(n)));
                Q_UNUSED(decoded);
            }
            if (fed < DetectionBytes) {
                const size_t more = std::min(n, DetectionBytes - fed);
                uchardet_handle_data(detector.get(), bytes, more);
                fed += more;
            }
            return fed < DetectionBytes || !utf8.hasError();
        });
    if (!read || !*read)
        return outcomeOf(read, false);
    // A file cut inside its last sequence is still valid UTF-8 up to the cut.
    if (!utf8.hasError())
        return DocumentOutcome::Lacks;
    uchardet_data_end(detector.get());
    const CodePage detected = CodePage::named(QByteArray(uchardet_get_charset(detector.get())));
    if (detected.isUtf8()) // nothing detected, or an encoding of more than one byte a character
        return DocumentOutcome::Lacks;
    const std::optional<bool> decoded =
        eachPiece(source, keepReading, [&](const char* bytes, size_t n) {
            return !matcher.feed(detected.decode(QByteArrayView(bytes, qsizetype(n))));
        });
    return outcomeOf(decoded, matcher.found());
}

} // namespace

DocumentOutcome matchOtherEncoding(ByteSource& source, const CodePage& locale, TextMatcher& matcher,
                                   const KeepReadingDocument& keepReading) {
    try {
        return locale.isUtf8() ? matchAsDetected(source, matcher, keepReading)
                               : matchAsUtf8(source, matcher, keepReading);
    } catch (const PlatformError&) {
        return DocumentOutcome::Unreadable;
    }
}
