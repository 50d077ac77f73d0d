// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "search/BytePhraseFinder.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

// Lower-casing for matching that ignores case: one whole character to one, by Unicode's simple
// lower-case mapping, as the system's UTF-8 locales have it (so 'İ' becomes 'i', and a letter
// beyond the Basic Multilingual Plane is lower-cased as the one character it is). The search in
// every encoding and the containment filters all use it, for the phrase and for the text alike.
char32_t foldCase(char32_t ch);
// A text lower-cased character by character.
QString foldText(QStringView text);
// The characters beyond ASCII that lower-case into an ASCII letter, with the letter each gives:
// the dotted capital I and the Kelvin sign, no more (a test checks every character).
struct FoldingIntoAscii {
    char32_t character;
    char ascii;
};
inline constexpr FoldingIntoAscii CharactersFoldingIntoAscii[] = {{0x130, 'i'}, {0x212A, 'k'}};

// A single-byte code page's bytes grouped by the character they stand for (lower-cased when
// ignoring case): each byte maps to the smallest byte of its group.
BytePhraseFinder::ClassTable singleByteClasses(const CodePage& codePage, bool ignoreCase);

// The phrase in the class bytes of singleByteClasses; nothing when it holds a character that
// no byte of the code page stands for, so that no text can contain it.
std::optional<QByteArray> singleBytePhrase(const QString& phrase, const CodePage& codePage,
                                           bool ignoreCase);

// The phrase as UTF-8, lower-cased when ignoring case; nothing when it holds a lone surrogate.
std::optional<QByteArray> utf8Phrase(const QString& phrase, bool ignoreCase);

// ASCII's capital letters grouped with their small ones; every other byte stands for itself.
BytePhraseFinder::ClassTable asciiCaseClasses();

// Lower-cases a stream of UTF-8 text piece by piece. A sequence cut by the end of one piece is
// completed with the next; bytes that are not valid UTF-8 pass unchanged.
class Utf8CaseFolder {
  public:
    // The most bytes fold() writes for a piece of n bytes.
    static size_t maxOutput(size_t n) { return 2 * n + 8; }

    void reset() { pendingSize_ = 0; }
    // Whether the last piece ended inside a sequence.
    bool pending() const { return pendingSize_ > 0; }
    // Writes the lower-cased form of the piece to out and returns its length. At the end of the
    // stream, a sequence left unfinished is written as it stands.
    size_t fold(const char* piece, size_t n, char* out, bool atEnd);

  private:
    size_t foldFrom(const uint8_t* in, size_t n, uint8_t* out, bool atEnd);
    uint8_t pending_[4] = {};
    size_t pendingSize_ = 0;
};
