#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>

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
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    QByteArray name = codeset ? QByteArray(codeset) : QByteArray("UTF-8");
    // The plain "C" locale reports ANSI_X3.4-1968; a desktop user expects UTF-8 there.
    if (name.isEmpty() || name == "ANSI_X3.4-1968")
        name = "UTF-8";
    return named(name);
}

CodePage CodePage::named(const QByteArray& name) {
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
    return CodePage(std::move(d));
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

int CodePage::codeOf(char32_t ch) const {
    if (data_->utf8)
        return static_cast<int>(ch);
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
