// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of UTF-8 for every part of the program that reads it: names, the search's case
// folding, the text reader and the folder scan's wildcards take the same bytes for one character,
// and the same bytes for no UTF-8, each byte of which stands alone.
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Utf8Decoder.h"
#include "platform/WildcardPattern.h"
#include "search/CaseFolding.h"
#include "support/TextChunkReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

namespace {

// What the bytes are read as: a character, or NoUtf8 for one byte that is no UTF-8.
constexpr int NoUtf8 = -1;
using Reading = QList<int>;

// The length of a character's UTF-8 form.
qsizetype utf8Length(int c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// One character (QString::fromUcs4 would drop U+FEFF as a byte-order mark).
QString ucs4(int c) {
    const auto ch = static_cast<char32_t>(c);
    if (ch < 0x10000)
        return QString(QChar(static_cast<char16_t>(ch)));
    const QChar pair[] = {QChar(QChar::highSurrogate(ch)), QChar(QChar::lowSurrogate(ch))};
    return QString(pair, 2);
}

// The reading as a text, a byte that is no UTF-8 written by `noUtf8`.
template <class NoUtf8Text>
QString readingText(const QByteArray& bytes, const Reading& reading, NoUtf8Text noUtf8) {
    QString out;
    qsizetype at = 0;
    for (const int c : reading) {
        out += c == NoUtf8 ? noUtf8(static_cast<uint8_t>(bytes[at])) : ucs4(c);
        at += c == NoUtf8 ? 1 : utf8Length(c);
    }
    return out;
}

// The reading lower-cased as the search folds it: characters lower-cased, other bytes kept.
QByteArray foldedReading(const QByteArray& bytes, const Reading& reading) {
    QByteArray out;
    qsizetype at = 0;
    for (const int c : reading) {
        out += c == NoUtf8 ? bytes.mid(at, 1) : ucs4(int(foldCase(char32_t(c)))).toUtf8();
        at += c == NoUtf8 ? 1 : utf8Length(c);
    }
    return out;
}

QByteArray folded(Utf8CaseFolder& folder, const QByteArray& piece, bool atEnd) {
    QByteArray out(qsizetype(Utf8CaseFolder::maxOutput(size_t(piece.size()))), '\0');
    out.resize(qsizetype(folder.fold(piece.constData(), size_t(piece.size()), out.data(), atEnd)));
    return out;
}

} // namespace

class TestUtf8Decoding : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyReaderTakesTheSameCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reading>("reading");
        const int X = NoUtf8;
        auto row = [](const char* name, const char* bytes, const Reading& reading) {
            QTest::newRow(name) << QByteArray(bytes) << reading;
        };
        row("ASCII", "Az", {'A', 'z'});
        row("two bytes", "\xC3\x89t\xC3\xA9", {0xC9, 't', 0xE9});
        row("three bytes", "\xE2\x82\xAC", {0x20AC});
        row("four bytes", "\xF0\x9F\x98\x80", {0x1F600});
        row("four bytes, a capital beyond the first plane", "\xF0\x90\x90\x80", {0x10400});
        row("byte-order mark",
            "\xEF\xBB\xBF"
            "a",
            {0xFEFF, 'a'});
        // Lead bytes that start nothing: C0 and C1 would only give overlong forms, F5 and up
        // characters beyond U+10FFFF or no character at all.
        row("C0", "\xC0\x80", {X, X});
        row("C1", "\xC1\xBF", {X, X});
        row("C2, the first lead byte", "\xC2\x80", {0x80});
        row("F4, the last lead byte", "\xF4\x8F\xBF\xBF", {0x10FFFF});
        row("beyond U+10FFFF", "\xF4\x90\x80\x80", {X, X, X, X});
        row("F5", "\xF5\x80\x80\x80", {X, X, X, X});
        row("five-byte form", "\xF8\x88\x80\x80\x80", {X, X, X, X, X});
        row("FF",
            "a\xFF"
            "b",
            {'a', X, 'b'});
        // Continuation bytes: none starts a sequence, and a sequence needs all of its own.
        row("lone continuation bytes", "\x80\xBF", {X, X});
        row("one continuation too many", "\xC3\xA9\xA9", {0xE9, X});
        row("continuation missing",
            "\xC3"
            "A",
            {X, 'A'});
        row("second continuation missing",
            "\xE2\x82"
            "A",
            {X, X, 'A'});
        row("a new lead byte instead of a continuation", "\xE2\xC3\xA9", {X, 0xE9});
        // Overlong forms: a character written with more bytes than it needs.
        row("overlong slash in two bytes", "\xC0\xAF", {X, X});
        row("overlong in three bytes", "\xE0\x9F\xBF", {X, X, X});
        row("shortest three bytes", "\xE0\xA0\x80", {0x800});
        row("overlong in four bytes", "\xF0\x8F\xBF\xBF", {X, X, X, X});
        row("shortest four bytes", "\xF0\x90\x80\x80", {0x10000});
        // Surrogates belong to UTF-16 alone.
        row("first surrogate", "\xED\xA0\x80", {X, X, X});
        row("last surrogate", "\xED\xBF\xBF", {X, X, X});
        row("around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000});
        row("surrogate pair written as two sequences", "\xED\xA0\xBD\xED\xB8\x80",
            {X, X, X, X, X, X});
        // Sequences cut short by the end of the bytes.
        row("two bytes cut", "a\xC3", {'a', X});
        row("three bytes cut", "a\xE2\x82", {'a', X, X});
        row("four bytes cut", "\xF0\x9F\x98", {X, X, X});
    }

    // The decoder itself, sequence by sequence.
    void everyReaderTakesTheSameCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(Reading, reading);
        Reading decoded;
        const auto* in = reinterpret_cast<const uint8_t*>(bytes.constData());
        for (qsizetype at = 0; at < bytes.size();) {
            const Utf8Sequence s = decodeUtf8Sequence(in + at, size_t(bytes.size() - at));
            decoded << (s.valid ? int(s.character) : NoUtf8);
            // Every sequence cut short is no UTF-8, but one that more bytes could complete.
            for (size_t part = 1; s.valid && part < s.length; ++part) {
                const Utf8Sequence cut = decodeUtf8Sequence(in + at, part);
                QVERIFY(!cut.valid && cut.cut && cut.length == 1);
            }
            at += s.length;
        }
        QCOMPARE(decoded, reading);
    }

    // Names keep the bytes that are no UTF-8, each as itself, and go back to their bytes.
    void namesTakeTheSameCharacters_data() { everyReaderTakesTheSameCharacters_data(); }
    void namesTakeTheSameCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(Reading, reading);
        const CodePage utf8 = CodePage::named("UTF-8");
        const QString name = utf8.decodeName(bytes);
        QCOMPARE(name, readingText(bytes, reading, [](uint8_t b) {
                     return QString(QChar(char16_t(CodePage::RawByteBase + b)));
                 }));
        QCOMPARE(utf8.encodeName(name), bytes);
    }

    // The text reader, and the decoding of lines, turn each byte that is no UTF-8 into the
    // replacement character, also where a read of the file ends inside the bytes.
    void textTakesTheSameCharacters_data() { everyReaderTakesTheSameCharacters_data(); }
    void textTakesTheSameCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(Reading, reading);
        const CodePage utf8 = CodePage::named("UTF-8");
        const QString text = readingText(
            bytes, reading, [](uint8_t) { return QString(QChar::ReplacementCharacter); });
        QCOMPARE(utf8.decode(bytes), text);
        QTemporaryDir dir;
        const QString path = dir.filePath("text.txt");
        for (qsizetype before = 0; before <= bytes.size(); ++before) {
            const qsizetype filler = qsizetype(TextReadSize) - before;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(QByteArray(filler, 'x') + bytes) == filler + bytes.size());
            file.close();
            QCOMPARE(ReadTextChunks(path, utf8).join(QString()).sliced(filler), text);
        }
    }

    // The search's folding lower-cases the characters and keeps every other byte as it is,
    // wherever the pieces it is given are cut.
    void foldingTakesTheSameCharacters_data() { everyReaderTakesTheSameCharacters_data(); }
    void foldingTakesTheSameCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(Reading, reading);
        const QByteArray expected = foldedReading(bytes, reading);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            Utf8CaseFolder folder;
            QByteArray out = folded(folder, bytes.first(cut), false);
            out += folded(folder, bytes.sliced(cut), false);
            out += folded(folder, QByteArray(), true);
            QVERIFY2(out == expected, qPrintable(QStringLiteral("cut after %1 bytes").arg(cut)));
        }
    }

    // The folder scan's '?' takes one character, or one byte that is no UTF-8.
    void wildcardsTakeTheSameCharacters_data() { everyReaderTakesTheSameCharacters_data(); }
    void wildcardsTakeTheSameCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(Reading, reading);
        useFileNameCodePage(CodePage::named("UTF-8"));
        const std::string_view name(bytes.constData(), size_t(bytes.size()));
        const qsizetype n = reading.size();
        QVERIFY(WildcardPattern(QString(n, u'?')).matches(name));
        QVERIFY(!WildcardPattern(QString(n - 1, u'?')).matches(name));
        QVERIFY(!WildcardPattern(QString(n + 1, u'?')).matches(name));
    }
};

QTEST_GUILESS_MAIN(TestUtf8Decoding)
#include "test_utf8_decoding.moc"
