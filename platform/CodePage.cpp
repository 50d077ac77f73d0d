// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include "platform/Utf8Decoder.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <map>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isUtf8Name(QByteArray n) {
    n = n.toUpper().replace('-', "").replace('_', "");
    return n == "UTF8";
}

// Builds the byte-to-character table of a single-byte code page through iconv. A byte that the
// code page leaves undefined keeps its own value, so every byte still round-trips.
bool buildTable(const QByteArray& name, std::array<char16_t, 256>& table) {
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[8] = {};
        char* inp = &in;
        char* outp = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        if (r == static_cast<size_t>(-1) || sizeof out - outLeft != 2)
            table[b] = static_cast<char16_t>(b);
        else
            table[b] = static_cast<char16_t>(static_cast<uint8_t>(out[0]) |
                                             (static_cast<uint8_t>(out[1]) << 8));
    }
    iconv_close(cd);
    return true;
}

} // namespace

CodePage CodePage::system() {
    // Only the categories the program reads: the character set, and the C library's messages
    // (strerror). Loading every category took a twentieth of the command line's start-up.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    const char* codeset = nl_langinfo(CODESET);
    QByteArray name = codeset ? QByteArray(codeset) : QByteArray("UTF-8");
    // The plain "C" locale reports ANSI_X3.4-1968; a desktop user expects UTF-8 there.
    if (name.isEmpty() || name == "ANSI_X3.4-1968")
        name = "UTF-8";
    return named(name);
}

CodePage CodePage::named(const QByteArray& name) {
    // Code pages are kept once made, by name: the search asks for the page its detector found
    // for every file that is not UTF-8, and making one opens iconv (which loads and unloads the
    // system's conversion module) and fills a 64 KiB reverse table. The names are the few the
    // detector and the locales know, so the store stays small; its lock also keeps the search's
    // threads from loading conversion modules at the same time.
    static std::mutex storeLock;
    static std::map<QByteArray, std::shared_ptr<const Data>> store;
    const std::lock_guard<std::mutex> hold(storeLock);
    std::shared_ptr<const Data>& kept = store[name];
    if (!kept)
        kept = make(name);
    return CodePage(kept);
}

std::shared_ptr<const CodePage::Data> CodePage::make(const QByteArray& name) {
    auto d = std::make_shared<Data>();
    d->name = name;
    if (isUtf8Name(name) || !buildTable(name, d->toChar)) {
        d->utf8 = true;
        d->name = "UTF-8";
        for (int b = 0; b < 256; ++b)
            d->toChar[b] = static_cast<char16_t>(b);
    } else {
        d->utf8 = false;
        d->fromChar.assign(0x10000, 0);
        for (int b = 255; b >= 1; --b)
            d->fromChar[d->toChar[b]] = static_cast<uint8_t>(b);
    }
    return d;
}

QString CodePage::decode(QByteArrayView bytes) const {
    if (data_->utf8) {
        // A byte-order mark is a character like any other, but QString::fromUtf8 drops one at
        // the start: a list file's line that began with one would lose it. Putting it back
        // costs nothing for the text without one.
        QString text = QString::fromUtf8(bytes);
        if (bytes.startsWith("\xEF\xBB\xBF"))
            text.prepend(QChar(u'\uFEFF'));
        return text;
    }
    QString out(bytes.size(), Qt::Uninitialized);
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = data_->toChar[static_cast<uint8_t>(bytes[i])];
    return out;
}

QByteArray CodePage::encode(QStringView text) const {
    if (data_->utf8)
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = codeOf(c.unicode());
        out.append(static_cast<char>(code));
    }
    return out;
}

QString CodePage::decodeName(QByteArrayView bytes) const {
    QString out;
    out.reserve(bytes.size());
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    if (!data_->utf8) {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t ch = data_->toChar[in[i]];
            // A byte the code page leaves undefined, or shares with another, is carried raw.
            const bool own =
                in[i] < 0x80 || (ch < data_->fromChar.size() && data_->fromChar[ch] == in[i]);
            out += QChar(own ? ch : char16_t(RawByteBase + in[i]));
        }
        return out;
    }
    for (qsizetype i = 0; i < n;) {
        const Utf8Sequence s = decodeUtf8Sequence(in + i, static_cast<size_t>(n - i));
        if (!s.valid) {
            out += QChar(char16_t(RawByteBase + in[i]));
        } else if (s.character >= 0x10000) {
            out += QChar(QChar::highSurrogate(s.character));
            out += QChar(QChar::lowSurrogate(s.character));
        } else {
            out += QChar(static_cast<char16_t>(s.character));
        }
        i += s.length; // one byte where it is no UTF-8
    }
    return out;
}

QByteArray CodePage::encodeName(QStringView name) const {
    // Names without raw bytes take the ordinary way.
    bool raw = false;
    for (qsizetype i = 0; i < name.size() && !raw; ++i)
        raw = isRawByteAt(name, i);
    if (!raw)
        return encode(name);
    QByteArray out;
    out.reserve(name.size() * (data_->utf8 ? 3 : 1));
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isRawByteAt(name, i))
            continue;
        out += encode(name.sliced(from, i - from));
        if (i < name.size())
            out += static_cast<char>(rawByte(name[i].unicode()));
        from = i + 1;
    }
    return out;
}

int CodePage::codeOf(char32_t ch) const {
    if (data_->utf8)
        return static_cast<int>(ch);
    if (ch <= 0xFFFF && isRawByte(static_cast<char16_t>(ch)))
        return rawByte(static_cast<char16_t>(ch));
    if (ch == 0)
        return 0;
    if (ch > 0xFFFF)
        return '?';
    const int code = data_->fromChar[ch];
    return code == 0 ? '?' : code;
}

char32_t CodePage::charOf(int code) const {
    if (data_->utf8)
        return static_cast<char32_t>(code);
    return data_->toChar[static_cast<uint8_t>(code)];
}

bool isAscii(std::string_view bytes) {
    const char* const data = bytes.data();
    const size_t n = bytes.size();
    size_t i = 0;
#if defined(__SSE2__)
    // The searcher asks this of every piece it reads, so 64 bytes are looked at per step.
    __m128i any = _mm_setzero_si128();
    for (; i + 64 <= n; i += 64) {
        const auto* p = reinterpret_cast<const __m128i*>(data + i);
        any = _mm_or_si128(
            any, _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                              _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3))));
    }
    if (_mm_movemask_epi8(any) != 0)
        return false;
#endif
    uint8_t high = 0;
    for (; i < n; ++i)
        high |= static_cast<uint8_t>(data[i]);
    return high < 0x80;
}
