// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/CaseFolding.h"

#include "platform/Utf8Decoder.h"

#include <QChar>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

char32_t foldCase(char32_t ch) {
    // Qt leaves the one letter whose full lower case takes two characters (U+0130, the dotted
    // capital I, whose full mapping is "i" and a combining dot) as it is; its simple mapping,
    // which every other letter follows here, is a plain 'i'.
    constexpr char32_t DottedCapitalI = 0x130;
    return ch == DottedCapitalI ? U'i' : QChar::toLower(ch);
}

QString foldText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t lower = foldCase(QChar::surrogateToUcs4(c, text[i + 1]));
            out += QChar(QChar::highSurrogate(lower));
            out += QChar(QChar::lowSurrogate(lower));
            ++i;
            continue;
        }
        out += QChar(static_cast<char16_t>(foldCase(c.unicode())));
    }
    return out;
}

BytePhraseFinder::ClassTable asciiCaseClasses() {
    BytePhraseFinder::ClassTable classes{};
    for (int b = 0; b < 256; ++b)
        classes[b] = static_cast<uint8_t>(b >= 'A' && b <= 'Z' ? b + 0x20 : b);
    return classes;
}

BytePhraseFinder::ClassTable singleByteClasses(const CodePage& codePage, bool ignoreCase) {
    const auto& chars = codePage.table();
    auto key = [&](int b) { return ignoreCase ? foldCase(chars[b]) : char32_t(chars[b]); };
    BytePhraseFinder::ClassTable classes{};
    for (int b = 0; b < 256; ++b) {
        classes[b] = static_cast<uint8_t>(b);
        for (int first = 0; first < b; ++first)
            if (key(first) == key(b)) {
                classes[b] = static_cast<uint8_t>(first);
                break;
            }
    }
    return classes;
}

std::optional<QByteArray> singleBytePhrase(const QString& phrase, const CodePage& codePage,
                                           bool ignoreCase) {
    const auto& chars = codePage.table();
    QByteArray out;
    out.reserve(phrase.size());
    for (QChar c : phrase) {
        const char32_t wanted = ignoreCase ? foldCase(c.unicode()) : c.unicode();
        int found = -1;
        for (int b = 0; b < 256 && found < 0; ++b)
            if ((ignoreCase ? foldCase(chars[b]) : char32_t(chars[b])) == wanted)
                found = b;
        if (found < 0)
            return std::nullopt;
        out.append(static_cast<char>(found));
    }
    return out;
}

namespace {

uint8_t* putUtf8(uint8_t* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<uint8_t>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<uint8_t>(0xC0 | (c >> 6));
        *out++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<uint8_t>(0xE0 | (c >> 12));
        *out++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<uint8_t>(0xF0 | (c >> 18));
        *out++ = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

std::optional<QByteArray> utf8Phrase(const QString& phrase, bool ignoreCase) {
    // A lone surrogate has no UTF-8 form; the text of a file never holds one.
    if (!phrase.isValidUtf16())
        return std::nullopt;
    return (ignoreCase ? foldText(phrase) : phrase).toUtf8();
}

size_t Utf8CaseFolder::fold(const char* piece, size_t n, char* out, bool atEnd) {
    const auto* in = reinterpret_cast<const uint8_t*>(piece);
    auto* dst = reinterpret_cast<uint8_t*>(out);
    uint8_t* const start = dst;
    if (pendingSize_ > 0) {
        // The sequence the last piece cut off goes on with the first bytes of this one.
        uint8_t joined[4];
        std::memcpy(joined, pending_, pendingSize_);
        size_t given = 0;
        Utf8Sequence s = decodeUtf8Sequence(joined, pendingSize_);
        while (s.cut && given < n) {
            joined[pendingSize_ + given] = in[given];
            ++given;
            s = decodeUtf8Sequence(joined, pendingSize_ + given);
        }
        if (s.cut && !atEnd) {
            std::memcpy(pending_ + pendingSize_, in, given);
            pendingSize_ += given;
            return 0;
        }
        if (s.valid) {
            dst = putUtf8(dst, foldCase(s.character));
            in += given;
            n -= given;
        } else {
            // No sequence: the kept bytes (a lead byte and continuation bytes, none of which
            // starts a sequence) pass as they are, and this piece is read from its start, as
            // the bytes would be in one piece.
            std::memcpy(dst, pending_, pendingSize_);
            dst += pendingSize_;
        }
        pendingSize_ = 0;
    }
    dst += foldFrom(in, n, dst, atEnd);
    return static_cast<size_t>(dst - start);
}

size_t Utf8CaseFolder::foldFrom(const uint8_t* in, size_t n, uint8_t* out, bool atEnd) {
    uint8_t* const start = out;
    size_t i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen bytes at a time: 'A' to 'Z' become 'a' to 'z'. Where a byte of 0x80 or more
        // stands, the bytes before it are taken and the rest goes the long way.
        while (i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - 'A')));
            const __m128i upper =
                _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 26)));
            const __m128i lower = _mm_add_epi8(v, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lower);
            const int high = _mm_movemask_epi8(v);
            const int plain = high == 0 ? 16 : __builtin_ctz(static_cast<unsigned>(high));
            i += static_cast<size_t>(plain);
            out += plain;
            if (plain < 16)
                break;
        }
        if (i >= n)
            break;
#endif
        const uint8_t b = in[i];
        if (b < 0x80) {
            *out++ = (b >= 'A' && b <= 'Z') ? static_cast<uint8_t>(b + 0x20) : b;
            ++i;
            continue;
        }
        const Utf8Sequence s = decodeUtf8Sequence(in + i, n - i);
        if (s.cut && !atEnd) {
            // Cut off by the end of the piece: kept for the next piece to complete.
            pendingSize_ = n - i;
            std::memcpy(pending_, in + i, pendingSize_);
            break;
        }
        if (!s.valid) {
            *out++ = b;
            ++i;
            continue;
        }
        out = putUtf8(out, foldCase(s.character));
        i += s.length;
    }
    return static_cast<size_t>(out - start);
}
