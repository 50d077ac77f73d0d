// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FileSearcher.h"

#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"
#include "search/SameText.h"
#include "search/documents/CompressedSource.h"
#include "search/documents/ContentKind.h"
#include "search/documents/FileByteSource.h"
#include "search/documents/OtherEncoding.h"
#include "search/documents/PdfExtractor.h"
#include "search/documents/TextMatcher.h"
#include "search/documents/ZipDocument.h"

#include <QChar>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Whether the piece holds none of the sequences, not even the start of one cut off at its end.
bool holdsNone(const char* piece, size_t n, const std::vector<QByteArray>& sequences) {
    const std::string_view text(piece, n);
    for (const QByteArray& sequence : sequences) {
        const std::string_view wanted(sequence.constData(), static_cast<size_t>(sequence.size()));
        if (text.find(wanted) != std::string_view::npos)
            return false;
        for (size_t cut = 1; cut < wanted.size() && cut <= n; ++cut)
            if (text.substr(n - cut) == wanted.substr(0, cut))
                return false;
    }
    return true;
}

bool isAsciiText(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

FileSearcher::FileSearcher(CodePage codePage)
    : codePage_(std::move(codePage)), utf8_(codePage_.isUtf8()), asciiClasses_(asciiCaseClasses()) {
    if (!utf8_) {
        exactClasses_ = singleByteClasses(codePage_, false);
        foldedClasses_ = singleByteClasses(codePage_, true);
    }
}

FileSearcher::~FileSearcher() = default;
FileSearcher::FileSearcher(FileSearcher&&) noexcept = default;
FileSearcher& FileSearcher::operator=(FileSearcher&&) noexcept = default;

void FileSearcher::prepare(const QString& phrase, bool matchCase) {
    if (phrase_ && matchCase_ == matchCase && sameText(*phrase_, phrase))
        return;
    phrase_ = phrase;
    matchCase_ = matchCase;
    utf16Needle_.reset();
    // Ignoring case under UTF-8, the text is lower-cased before it is searched, and the
    // lower-cased phrase looked for in it. Pieces of plain ASCII are searched as they are read,
    // their capitals grouped with the small letters, which gives the same answer.
    const std::optional<QByteArray> bytes =
        utf8_ ? utf8Phrase(phrase, !matchCase) : singleBytePhrase(phrase, codePage_, !matchCase);
    codePageNeedle_ = Needle{};
    otherEncodingsMatter_ = !(matchCase && isAsciiText(phrase));
    asciiPhrase_ =
        bytes && isAscii(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
    foldingIntoPhrase_.clear();
    if (asciiPhrase_ && !matchCase)
        for (const FoldingIntoAscii& f : CharactersFoldingIntoAscii)
            if (bytes->contains(f.ascii))
                foldingIntoPhrase_.push_back(QString::fromUcs4(&f.character, 1).toUtf8());
    if (bytes) {
        codePageNeedle_.matchable = true;
        const BytePhraseFinder::ClassTable* classes =
            utf8_ ? (matchCase ? nullptr : &asciiClasses_)
                  : (matchCase ? &exactClasses_ : &foldedClasses_);
        codePageNeedle_.finder = BytePhraseFinder(*bytes, classes);
    }
    const size_t longest =
        std::max<size_t>(codePageNeedle_.finder.length(), 2 * static_cast<size_t>(phrase.size()));
    reserve((longest + 63) / 64 * 64 + 64);
}

const FileSearcher::Needle& FileSearcher::needleFor(Encoding encoding) {
    if (encoding == Encoding::CodePage)
        return codePageNeedle_;
    if (!utf16Needle_) {
        // The text is turned into UTF-16 of this machine's byte order before it is searched.
        const QString text = matchCase_ ? *phrase_ : foldText(*phrase_);
        const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        utf16Needle_ = Needle{true, BytePhraseFinder(bytes)};
    }
    return *utf16Needle_;
}

void FileSearcher::release() {
    pdf_.reset(); // the helper process too
    phrase_.reset();
    codePageNeedle_ = Needle{};
    utf16Needle_.reset();
    foldingIntoPhrase_.clear();
    headRoom_ = 0;
    buffer_.reset();
    converted_.reset();
}

void FileSearcher::reserve(size_t headRoom) {
    if (headRoom <= headRoom_ && buffer_)
        return;
    headRoom_ = std::max(headRoom, headRoom_);
    // The old buffers go first, so that both sizes are never held at once.
    buffer_.reset();
    converted_.reset();
    buffer_ = std::make_unique_for_overwrite<char[]>(headRoom_ + ReadSize);
    converted_ =
        std::make_unique_for_overwrite<char[]>(headRoom_ + Utf8CaseFolder::maxOutput(ReadSize));
}

bool FileSearcher::contains(const QString& path, const QString& phrase, bool matchCase) {
    return judge(path, phrase, matchCase, nullptr) == Verdict::Contains;
}

FileSearcher::Verdict FileSearcher::judge(const QString& path, const QString& phrase,
                                          bool matchCase, const KeepReading& keepReading) {
    ReadableFile file(path);
    return judge(file, phrase, matchCase, keepReading);
}

FileSearcher::Verdict FileSearcher::judge(ReadableFile& file, const QString& phrase, bool matchCase,
                                          const KeepReading& keepReading) {
    FileByteSource source(file);
    return judgeSource(source, phrase, matchCase, keepReading, false);
}

FileSearcher::Verdict FileSearcher::judgeSource(ByteSource& source, const QString& phrase,
                                                bool matchCase, const KeepReading& keepReading,
                                                bool nested) {
    Start start;
    const Verdict bytes = judgeBytes(source, phrase, matchCase, keepReading, start);
    if (bytes != Verdict::Lacks || phrase.isEmpty() || !readsTextBeyondBytes_)
        return bytes;
    return judgeText(source, start, phrase, matchCase, keepReading, nested);
}

bool FileSearcher::expandsWhole(CompressedSource& expanded, const KeepReading& keepReading) {
    char* const piece = buffer_.get() + headRoom_;
    while (expanded.read(piece, ReadSize) > 0)
        if (keepReading && !keepReading())
            return false;
    return !expanded.stoppedShort();
}

FileSearcher::Verdict FileSearcher::judgeText(ByteSource& source, const Start& start,
                                              const QString& phrase, bool matchCase,
                                              const KeepReading& keepReading, bool nested) {
    // Whatever goes wrong here, the bytes' verdict stands.
    TextMatcher matcher(phrase, matchCase);
    DocumentOutcome outcome = DocumentOutcome::Lacks;
    try {
        switch (kindOf(std::string_view(start.head, start.headSize))) {
        case ContentKind::Pdf:
            if (!pdf_)
                pdf_ = std::make_unique<PdfExtractor>();
            outcome = pdf_->match(source, matcher, keepReading);
            break;
        case ContentKind::Zip:
            outcome = matchZipDocument(source, matcher, keepReading);
            break;
        case ContentKind::Compressed:
            if (!nested) {
                CompressedSource expanded(source);
                if (expanded.open()) {
                    const Verdict verdict =
                        judgeSource(expanded, phrase, matchCase, keepReading, true);
                    // The expanded text counts only when all of it expands: a damaged stream
                    // (its check sum is at its end) or one past the limits keeps the bytes'
                    // verdict.
                    if (verdict != Verdict::Contains || !expandsWhole(expanded, keepReading))
                        return verdict == Verdict::Abandoned ? verdict : Verdict::Lacks;
                    return verdict;
                }
            }
            break;
        case ContentKind::Plain:
            // A phrase of plain ASCII matched with its case is written the same in every
            // encoding the searcher decodes: the bytes already told.
            if (start.beyondAscii && !start.utf16 && otherEncodingsMatter_)
                outcome = matchOtherEncoding(source, codePage_, matcher, keepReading);
            break;
        }
    } catch (const PlatformError&) {
        outcome = DocumentOutcome::Unreadable;
    }
    switch (outcome) {
    case DocumentOutcome::Found:
        return Verdict::Contains;
    case DocumentOutcome::Abandoned:
        return Verdict::Abandoned;
    case DocumentOutcome::Lacks:
    case DocumentOutcome::Unreadable:
        break;
    }
    return Verdict::Lacks;
}

FileSearcher::Verdict FileSearcher::judgeBytes(ByteSource& file, const QString& phrase,
                                               bool matchCase, const KeepReading& keepReading,
                                               Start& start) {
    prepare(phrase, matchCase);
    char* const piece = buffer_.get() + headRoom_;
    // Reads until `wanted` bytes are in the piece or the file ends.
    const auto fill = [&](size_t have, size_t wanted) {
        while (have < wanted) {
            const size_t more = file.read(piece + have, ReadSize - have);
            if (more == 0)
                break;
            have += more;
        }
        return have;
    };
    // Deciding on a byte-order mark takes the first two bytes.
    size_t n = fill(file.read(piece, ReadSize), 2);
    start.headSize = std::min(n, sizeof start.head);
    std::memcpy(start.head, piece, start.headSize);
    const auto verdict = [](bool found) { return found ? Verdict::Contains : Verdict::Lacks; };
    if (phrase.isEmpty())
        return verdict(n > 0); // an empty phrase is found in any text that is not empty

    Encoding encoding = Encoding::CodePage;
    size_t skip = 0;
    if (n >= 2) {
        const auto first = static_cast<uint8_t>(piece[0]);
        const auto second = static_cast<uint8_t>(piece[1]);
        if (first == 0xFF && second == 0xFE)
            encoding = Encoding::Utf16LE;
        else if (first == 0xFE && second == 0xFF)
            encoding = Encoding::Utf16BE;
        if (encoding != Encoding::CodePage)
            skip = 2; // the mark is no part of the text
    }
    start.utf16 = encoding != Encoding::CodePage;
    const Needle& needle = needleFor(encoding);
    if (!needle.matchable) {
        // The locale's code page cannot write the phrase; another encoding may hold it.
        start.beyondAscii = true;
        return Verdict::Lacks;
    }
    uint64_t total = n;
    kept_ = 0;
    keptInConverted_ = false;
    folder_.reset();
    hasOddByte_ = false;
    highHalf_ = 0;
    const bool foldUtf8 = encoding == Encoding::CodePage && utf8_ && !matchCase;

    auto scan = [&](char* at, size_t size) {
        switch (encoding) {
        case Encoding::CodePage:
            return foldUtf8 ? scanUtf8Folded(needle, at, size, false)
                            : scanBytes(needle, at, size, 1);
        case Encoding::Utf16LE:
            return scanUtf16(needle, at, size, false);
        case Encoding::Utf16BE:
            return scanUtf16(needle, at, size, true);
        }
        return false;
    };

    char* at = piece + skip;
    size_t size = n - skip;
    for (;;) {
        // Whether the text may be in another encoding: plain ASCII reads the same in all. Not
        // looked at where no other encoding could change the verdict (a sixth of the time of a
        // search through large files).
        if (otherEncodingsMatter_ && !start.beyondAscii && !isAscii(std::string_view(at, size)))
            start.beyondAscii = true;
        if (scan(at, size))
            return Verdict::Contains;
        // A short read that reaches the size the file had when opened is its end; files that
        // tell no size (such as those of /proc) are read until the system says so.
        const bool end = n == 0 || (n < ReadSize && file.size() > 0 && total >= file.size());
        if (end)
            break;
        if (keepReading && !keepReading())
            return Verdict::Abandoned;
        n = file.read(piece, ReadSize);
        total += n;
        at = piece;
        size = n;
        if (n == 0)
            break;
    }
    // A sequence that the end of the file cut short is still text to search.
    return verdict(foldUtf8 && folder_.pending() && scanUtf8Folded(needle, piece, 0, true));
}

bool FileSearcher::scanBytes(const Needle& needle, char* piece, size_t n, size_t alignment) {
    char* const start = piece - kept_;
    const size_t size = kept_ + n;
    const char* from = start;
    size_t left = size;
    while (const char* hit = needle.finder.find(from, left)) {
        if (alignment == 1 || (hit - start) % 2 == 0)
            return true;
        left -= static_cast<size_t>(hit + 1 - from);
        from = hit + 1;
    }
    size_t keep = std::min(size, needle.finder.length() - 1);
    if (alignment == 2)
        keep &= ~size_t(1);
    std::memmove(piece - keep, start + size - keep, keep);
    kept_ = keep;
    return false;
}

bool FileSearcher::scanUtf8Folded(const Needle& needle, char* piece, size_t n, bool atEnd) {
    char* const out = converted_.get() + headRoom_;
    // The kept end of the previous piece moves to the buffer the current piece is searched in.
    const bool asRead =
        !folder_.pending() && (isAscii(std::string_view(piece, n)) ||
                               (asciiPhrase_ && holdsNone(piece, n, foldingIntoPhrase_)));
    if (asRead) {
        if (keptInConverted_)
            std::memcpy(piece - kept_, out - kept_, kept_);
        keptInConverted_ = false;
        return scanBytes(needle, piece, n, 1);
    }
    if (!keptInConverted_)
        std::memcpy(out - kept_, piece - kept_, kept_);
    keptInConverted_ = true;
    const size_t folded = folder_.fold(piece, n, out, atEnd);
    return scanBytes(needle, out, folded, 1);
}

bool FileSearcher::scanUtf16(const Needle& needle, const char* piece, size_t n, bool bigEndian) {
    char* const out = converted_.get() + headRoom_;
    const auto* in = reinterpret_cast<const uint8_t*>(piece);
    size_t written = 0;
    auto write = [&](char16_t unit) {
        std::memcpy(out + written, &unit, 2);
        written += 2;
    };
    auto put = [&](uint8_t a, uint8_t b) {
        const char16_t unit =
            bigEndian ? static_cast<char16_t>(a << 8 | b) : static_cast<char16_t>(b << 8 | a);
        if (matchCase_) {
            write(unit);
            return;
        }
        // Ignoring case, a character beyond the Basic Multilingual Plane is lower-cased whole,
        // as in any other encoding: its first half waits for its second, also across reads.
        if (highHalf_ != 0) {
            const char16_t high = std::exchange(highHalf_, char16_t(0));
            if (QChar::isLowSurrogate(unit)) {
                const char32_t lower = foldCase(QChar::surrogateToUcs4(high, unit));
                write(QChar::highSurrogate(lower));
                write(QChar::lowSurrogate(lower));
                return;
            }
            write(high);
        }
        if (QChar::isHighSurrogate(unit))
            highHalf_ = unit;
        else
            write(static_cast<char16_t>(foldCase(unit)));
    };
    size_t i = 0;
    if (hasOddByte_ && n > 0) {
        put(oddByte_, in[0]);
        hasOddByte_ = false;
        i = 1;
    }
    for (; i + 1 < n; i += 2)
        put(in[i], in[i + 1]);
    if (i < n) {
        oddByte_ = in[i];
        hasOddByte_ = true;
    }
    return scanBytes(needle, out, written, 2);
}
