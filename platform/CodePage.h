// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The system's narrow code page: UTF-8 or a single-byte code page (windows-1252, ISO-8859-x, ...).
// Under a single-byte code page a byte is a character.
class CodePage {
  public:
    // The code page of the user's locale (setlocale of LC_CTYPE and LC_MESSAGES +
    // nl_langinfo(CODESET)).
    static CodePage system();
    // A code page by its iconv name ("UTF-8", "windows-1252", "CP1251", "ISO-8859-5", ...).
    // Names iconv does not know give UTF-8.
    static CodePage named(const QByteArray& name);

    bool isUtf8() const { return data_->utf8; }
    const QByteArray& name() const { return data_->name; }

    QString decode(QByteArrayView bytes) const;
    // Characters the code page cannot represent become '?'.
    QByteArray encode(QStringView text) const;

    // File names are bytes that need not be text in the code page. decodeName() carries every
    // byte that does not decode as the reserved character U+DC00 + byte (a lone surrogate, which
    // no decoded text holds), and encodeName() turns those back into their bytes, so a name
    // survives the trip exactly. Characters the code page cannot represent become '?'.
    QString decodeName(QByteArrayView bytes) const;
    QByteArray encodeName(QStringView name) const;
    // Whether a character (a whole one, not half of a pair) stands for a byte that did not
    // decode, and which.
    static bool isRawByte(char16_t ch) {
        return ch >= RawByteBase + 0x80 && ch <= RawByteBase + 0xFF;
    }
    // The same for the unit at i of a text: the second half of a pair, which may fall in the
    // same range, is no raw byte.
    static bool isRawByteAt(QStringView text, qsizetype i) {
        return isRawByte(text[i].unicode()) && !(i > 0 && text[i - 1].isHighSurrogate());
    }
    static uint8_t rawByte(char16_t ch) { return static_cast<uint8_t>(ch - RawByteBase); }
    static constexpr char16_t RawByteBase = 0xDC00;

    // Single-byte code pages: the character of each byte.
    const std::array<char16_t, 256>& table() const { return data_->toChar; }
    // The code of one character in the code page: 1 to 255 for a single-byte page, '?' (63)
    // for a character it cannot represent; under UTF-8 the Unicode scalar value.
    int codeOf(char32_t ch) const;
    // The character of a code (the inverse of codeOf).
    char32_t charOf(int code) const;

  private:
    struct Data {
        QByteArray name;
        bool utf8 = true;
        std::array<char16_t, 256> toChar{};
        // Reverse of toChar over the Basic Multilingual Plane; 0 where no byte maps there
        // (except for U+0000 itself).
        std::vector<uint8_t> fromChar;
    };
    explicit CodePage(std::shared_ptr<const Data> d) : data_(std::move(d)) {}
    static std::shared_ptr<const Data> make(const QByteArray& name);
    std::shared_ptr<const Data> data_;
};

// Whether the bytes are all ASCII (below 0x80): text that reads the same in every code page.
bool isAscii(std::string_view bytes);
