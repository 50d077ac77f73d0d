// SPDX-License-Identifier: GPL-3.0-or-later
// The file searcher against a plain reference: decode the whole file, lower-case both sides
// when ignoring case, look for the phrase in the text.
//
// Input, in order:
//   flags: bit 0 matches case first (the other mode is searched next, by the same searcher);
//          bit 1 reads the phrase's bytes as UTF-16LE units rather than UTF-8; bits 2-3 pick
//          the code page; bits 4-5 put a byte-order mark first: 1 FF FE, 2 FE FF
//   two bytes (high first): how many times the block is repeated after the first time
//   one byte: the phrase's length in bytes, then the phrase
//   one byte: the tail's length, then the tail, which ends the file
//   the rest: the block
// The file is the mark, the repeated block (up to 272 KiB, past two of the searcher's reads),
// then the tail, so a phrase can stand first just before or across a read's end.
#include "DecodedText.h"
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "ScratchFile.h"
#include "search/FileSearcher.h"

#include <QStringView>

namespace {

constexpr size_t MaxRepeatedBytes = 272 * 1024;

// Unicode's simple lower-case mapping of one character. Qt's own leaves U+0130 (whose full
// lower case takes two characters) as it is; its simple mapping is 'i'.
char32_t simpleLower(char32_t c) {
    return c == 0x130 ? U'i' : QChar::toLower(c);
}

// Lower-cases one character at a time by Unicode's simple mapping, a surrogate pair as the one
// character it stands for.
QString lowerCased(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t lower = simpleLower(QChar::surrogateToUcs4(c, text[i + 1]));
            out += QChar::highSurrogate(lower);
            out += QChar::lowSurrogate(lower);
            ++i;
        } else {
            out += QChar(static_cast<char16_t>(simpleLower(c.unicode())));
        }
    }
    return out;
}

// UTF-16 of one byte order; half a unit at the end is no character.
QString utf16Text(QByteArrayView bytes, bool bigEndian) {
    QString out;
    out.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        out += QChar(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return out;
}

// The file's text: its bytes in the code page, or, after a UTF-16 byte-order mark, the UTF-16
// text of that order without the mark.
QString fileText(QByteArrayView file, const CodePage& codePage) {
    if (file.startsWith("\xFF\xFE"))
        return utf16Text(file.sliced(2), false);
    if (file.startsWith("\xFE\xFF"))
        return utf16Text(file.sliced(2), true);
    return decodedText(file, codePage);
}

// Whether the file's text holds the phrase. An empty phrase is found in any text that is not
// empty.
bool referenceContains(QByteArrayView file, const QString& phrase, bool matchCase,
                       const CodePage& codePage) {
    const QString text = fileText(file, codePage);
    if (phrase.isEmpty())
        return !text.isEmpty();
    return matchCase ? text.contains(phrase) : lowerCased(text).contains(lowerCased(phrase));
}

// Disagreements found and reported, that wait for a fix in the searcher: one condition each,
// saying where the searcher departs from the rule. Once a fix is in, its condition goes, and
// the class's input in regressions/ guards the fix.
bool knownDisagreement(QByteArrayView file, const QString& phrase, bool matchCase,
                       const CodePage& codePage) {
    const bool utf16 = file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF");
    // An empty phrase: the searcher answers whether the file has bytes, not whether it has text,
    // so a file of nothing but a UTF-16 mark (and perhaps one odd byte) holds it.
    if (phrase.isEmpty() && utf16 && file.size() <= 3)
        return true;
    // Under UTF-8 the searcher compares bytes: bytes that are not UTF-8 decode to U+FFFD in the
    // text, but never match a U+FFFD of the phrase.
    if (codePage.isUtf8() && !utf16 && phrase.contains(QChar::ReplacementCharacter) &&
        !file.isValidUtf8())
        return true;
    return false;
}

QString phraseOf(QByteArrayView bytes, bool asUtf16) {
    if (!asUtf16)
        return QString::fromUtf8(bytes);
    return utf16Text(bytes, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    const bool matchCaseFirst = flags & 1;
    const bool phraseAsUtf16 = flags & 2;
    const CodePage& codePage = fuzzCodePage((flags >> 2) & 3);
    const int mark = (flags >> 4) & 3;
    const size_t times = 1 + input.number16();
    const QString phrase = phraseOf(input.bytes(input.byte()), phraseAsUtf16);
    const QByteArrayView tail = input.bytes(input.byte());

    QByteArray file = mark == 1   ? QByteArray("\xFF\xFE")
                      : mark == 2 ? QByteArray("\xFE\xFF")
                                  : QByteArray();
    file += repeatedBlock(input.rest(), times, MaxRepeatedBytes);
    file += tail;
    const QString& path = scratch.write(file);

    // The bytes' own verdict; fuzz_document_text covers the text a file holds beyond them.
    FileSearcher searcher(codePage);
    searcher.setReadsTextBeyondBytes(false);
    for (const bool matchCase : {matchCaseFirst, !matchCaseFirst}) {
        const bool found = searcher.contains(path, phrase, matchCase);
        const bool expected = referenceContains(file, phrase, matchCase, codePage);
        if (found != expected && !knownDisagreement(file, phrase, matchCase, codePage))
            failCheck(QStringLiteral("the searcher says %1, the reference %2\n"
                                     "  phrase \"%3\", %4, code page %5, file of %6 bytes")
                          .arg(found ? QStringLiteral("found") : QStringLiteral("not found"),
                               expected ? QStringLiteral("found") : QStringLiteral("not found"),
                               excerpt(phrase, 0, 80),
                               matchCase ? QStringLiteral("matching case")
                                         : QStringLiteral("ignoring case"),
                               QString::fromLatin1(codePage.name()))
                          .arg(file.size()));
    }
    return 0;
}
