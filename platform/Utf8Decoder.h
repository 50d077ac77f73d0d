// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The program's one reading of UTF-8, shared by names, the search's case folding, the text
// reader and the folder scan's wildcards, so that a name, a phrase and a pattern agree on what
// is one character. It is strict: C0, C1 and F5 to FF never start a sequence, and overlong
// forms, surrogates (U+D800 to U+DFFF), anything above U+10FFFF and a sequence cut short are no
// UTF-8. Where the bytes are no UTF-8, their first byte stands alone, and the bytes after it
// are read again from there; each caller decides what such a byte becomes.
struct Utf8Sequence {
    char32_t character = 0; // the character, when valid
    uint8_t length = 1;     // the bytes it takes; 1 where the bytes are no UTF-8
    bool valid = false;
    // No UTF-8 only because the bytes end too soon: more bytes could still complete it. A reader
    // of a stream keeps such bytes for its next piece.
    bool cut = false;
};

// The sequence at the start of the bytes; size is at least 1.
constexpr Utf8Sequence decodeUtf8Sequence(const uint8_t* bytes, size_t size) {
    const uint8_t lead = bytes[0];
    if (lead < 0x80)
        return {lead, 1, true, false};
    const uint8_t length = lead < 0xC2   ? 0
                           : lead < 0xE0 ? 2
                           : lead < 0xF0 ? 3
                           : lead < 0xF5 ? 4
                                         : 0;
    if (length == 0)
        return {};
    // The second byte's range alone rules out the overlong forms of three and four bytes, the
    // surrogates and what lies above U+10FFFF; every later byte is a plain continuation.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if (k == size)
            return {0, 1, false, true};
        const uint8_t b = bytes[k];
        if (b < low || b > high)
            return {};
        low = 0x80;
        high = 0xBF;
        c = (c << 6) | (b & 0x3F);
    }
    return {c, length, true, false};
}

// The same for the start of a text's bytes; the text is not empty.
inline Utf8Sequence decodeUtf8Sequence(std::string_view bytes) {
    return decodeUtf8Sequence(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
