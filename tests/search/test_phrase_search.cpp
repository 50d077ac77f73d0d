// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessReads.h"
#include "SearchFixture.h"
#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"
#include "search/BytePhraseFinder.h"
#include "search/CaseFolding.h"
#include "search/FileSearcher.h"

#include <QTest>
#include <random>

namespace {

// The first occurrence by plain comparison, as the finder must give it.
qsizetype naiveFind(const QByteArray& text, const QByteArray& phrase,
                    const BytePhraseFinder::ClassTable& classes) {
    for (qsizetype at = 0; at + phrase.size() <= text.size(); ++at) {
        qsizetype k = 0;
        while (k < phrase.size() &&
               classes[static_cast<uint8_t>(text[at + k])] == static_cast<uint8_t>(phrase[k]))
            ++k;
        if (k == phrase.size())
            return at;
    }
    return -1;
}

BytePhraseFinder::ClassTable identityClasses() {
    BytePhraseFinder::ClassTable t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<uint8_t>(b);
    return t;
}

QByteArray filler(qsizetype size, char c = 'x') {
    return QByteArray(size, c);
}

constexpr qsizetype ReadSize = FileSearcher::ReadSize;

// A file whose first read ends after `before` bytes of the text.
QByteArray straddling(const QByteArray& text, qsizetype before) {
    return filler(ReadSize - before) + text + filler(16);
}

} // namespace

class TestPhraseSearch : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The vector filter and the scalar remainder agree with plain comparison wherever the
    // phrase or a near miss stands, over texts of every length around the vector widths.
    void finderAgreesWithPlainComparison_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("exact, one byte") << QByteArray("UTF-8") << false << "q";
        QTest::newRow("exact, pair") << QByteArray("UTF-8") << false << "ab";
        QTest::newRow("exact, repeated bytes") << QByteArray("UTF-8") << false << "aaab";
        QTest::newRow("exact, long")
            << QByteArray("UTF-8") << false << "the quick brown fox jumps over it";
        QTest::newRow("folded, one byte") << QByteArray("windows-1252") << true << "Q";
        QTest::newRow("folded, accents") << QByteArray("windows-1252") << true << "ÉtÉ";
        QTest::newRow("folded, words") << QByteArray("windows-1252") << true << "Needle In";
        QTest::newRow("folded, dotted I") << QByteArray("windows-1254") << true << "iki";
    }
    void finderAgreesWithPlainComparison() {
        QFETCH(QByteArray, codePage);
        QFETCH(bool, ignoreCase);
        QFETCH(QString, phrase);
        const CodePage cp = CodePage::named(codePage);
        const auto classes = cp.isUtf8() ? identityClasses() : singleByteClasses(cp, ignoreCase);
        const QByteArray needle =
            cp.isUtf8() ? phrase.toUtf8() : *singleBytePhrase(phrase, cp, ignoreCase);
        const BytePhraseFinder finder(needle, &classes);
        // Every byte that belongs to a class of the phrase, in every case.
        QByteArray alphabet;
        for (int b = 0; b < 256; ++b)
            if (needle.contains(static_cast<char>(classes[b])))
                alphabet.append(static_cast<char>(b));
        std::mt19937 random(7);
        for (int vectors : {32, 16}) {
            BytePhraseFinder::setWidestVectors(vectors);
            for (int size = 0; size <= 140; ++size) {
                for (int trial = 0; trial < 6; ++trial) {
                    QByteArray text(size, Qt::Uninitialized);
                    for (char& c : text)
                        c = alphabet[static_cast<qsizetype>(random() % alphabet.size())];
                    if (trial % 2 == 0 && size >= needle.size()) {
                        const qsizetype at =
                            static_cast<qsizetype>(random() % (size - needle.size() + 1));
                        text.replace(at, needle.size(), needle);
                    }
                    const char* hit =
                        finder.find(text.constData(), static_cast<size_t>(text.size()));
                    const qsizetype got = hit ? hit - text.constData() : -1;
                    QCOMPARE(got, naiveFind(text, needle, classes));
                }
            }
        }
        BytePhraseFinder::setWidestVectors(32);
    }

    // Whether a file's text contains the phrase, in the cases where a byte search goes wrong.
    void fileContainsPhrase_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("contains");
        const QByteArray utf8("UTF-8");
        const QByteArray latin("windows-1252");
        for (bool matchCase : {true, false}) {
            const char* mode = matchCase ? "exact" : "ignoring case";
            // The end of each read is kept in front of the next, the phrase's length less one
            // byte of it: all but one, two and three of the phrase's eight bytes, and half of
            // them, stand before the first read's end.
            for (const QByteArray& codePage : {utf8, latin})
                for (int before : {7, 6, 5, 4})
                    QTest::addRow("%d of 8 bytes before a read boundary, %s, %s", before,
                                  codePage.constData(), mode)
                        << codePage << straddling("DropLets", before)
                        << (matchCase ? "DropLets" : "dROPlETS") << matchCase << true;
            QTest::addRow("empty file, %s", mode)
                << utf8 << QByteArray() << "a" << matchCase << false;
            for (bool big : {false, true}) {
                const char* order = big ? "big-endian" : "little-endian";
                QTest::addRow("UTF-16 %s holding it, %s", order, mode)
                    << latin << utf16File("say Hello there", big) << "Hello" << matchCase << true;
                QTest::addRow("UTF-16 %s lacking it, %s", order, mode)
                    << utf8 << utf16File("say Help there", big) << "Hello" << matchCase << false;
                // After the two bytes of the mark, a read ends after ReadSize / 2 - 1 characters.
                const qsizetype unitsBefore = ReadSize / 2 - 1;
                QTest::addRow("UTF-16 %s across reads, %s", order, mode)
                    << utf8 << utf16File(QString(unitsBefore - 1, u'x') + "Hello", big) << "Hello"
                    << matchCase << true;
                QTest::addRow("UTF-16 %s, Cyrillic with all but one letter before a read "
                              "boundary, %s",
                              order, mode)
                    << utf8 << utf16File(QString(unitsBefore - 5, u'x') + u"ПРИВЕТ мир"_qs, big)
                    << (matchCase ? u"ПРИВЕТ"_qs : u"привет"_qs) << matchCase << true;
            }
        }
        QTest::newRow("capitals, exact")
            << utf8 << QByteArray("a WORD here") << "word" << true << false;
        QTest::newRow("capitals, ignoring case")
            << utf8 << QByteArray("a WORD here") << "word" << false << true;
        QTest::newRow("Cyrillic, ignoring case")
            << utf8 << QString("это ПРИВЕТ мир").toUtf8() << "привет" << false << true;
        QTest::newRow("Cyrillic cut by a read, ignoring case")
            << utf8 << straddling(u"ПРИВЕТ"_qs.toUtf8(), 1) << "привет" << false << true;
        // Ignoring case, pieces of plain ASCII are searched as read, others lower-cased first
        // into a buffer of their own; what is kept of one piece moves with the phrase to the
        // buffer the next is searched in.
        QTest::newRow("ASCII piece, then one lower-cased")
            << utf8 << straddling(u"PHRASE É"_qs.toUtf8(), 4) << "phrase é" << false << true;
        QTest::newRow("lower-cased piece, then ASCII")
            << utf8 << straddling(u"ÉTÉ CHAUD"_qs.toUtf8(), 7) << "été chaud" << false << true;
        QTest::newRow("accented phrase across ASCII and accented pieces")
            << utf8 << straddling(u"CAFÉ"_qs.toUtf8(), 2) << "café" << false << true;
        QTest::newRow("ASCII phrase in Cyrillic text, ignoring case")
            << utf8 << QString("Жук says HELLO ж").toUtf8() << "hello" << false << true;
        QTest::newRow("ASCII phrase lacking in Cyrillic text, ignoring case")
            << utf8 << QString("Жук says HELL O ж").toUtf8() << "hello" << false << false;
        QTest::newRow("Kelvin sign among other letters")
            << utf8 << QString("Жук 300 \u212AELVIN").toUtf8() << "kelvin" << false << true;
        QTest::newRow("Kelvin sign cut by a read")
            << utf8 << QByteArray("\xD0\x96") + straddling(u"\u212Aelvin"_qs.toUtf8(), 2).mid(2)
            << "kelvin" << false << true;
        QTest::newRow("Kelvin sign lower-cases to k")
            << utf8 << QString("300 \u212Aelvin").toUtf8() << "kelvin" << false << true;
        QTest::newRow("accents in windows-1252, ignoring case")
            << latin << QByteArray("un \xC9T\xC9 chaud") << "été" << false << true;
        QTest::newRow("accents in windows-1252, exact")
            << latin << QByteArray("un \xC9T\xC9 chaud") << "été" << true << false;
        QTest::newRow("character the page lacks is not a question mark")
            << latin << QByteArray("a ? b") << "Ж" << true << false;
        QTest::newRow("leading space belongs to the phrase")
            << utf8 << QByteArray("xword") << " word" << true << false;
        // Bytes 41 00 42 00 at an odd offset are not the text "AB".
        QTest::newRow("UTF-16 match must be whole characters")
            << utf8 << QByteArray("\xFF\xFE\x00\x41\x00\x42\x00\x43", 8) << "AB" << true << false;
        QTest::newRow("UTF-16 without mark is read as bytes")
            << latin << QByteArray("H\0i\0", 4) << "Hi" << true << false;
    }
    void fileContainsPhrase() {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, phrase);
        QFETCH(bool, matchCase);
        QFETCH(bool, contains);
        FileFixture files;
        FileSearcher searcher(CodePage::named(codePage));
        QCOMPARE(searcher.contains(files.write("f.txt", bytes), phrase, matchCase), contains);
    }

    // A file is read only as far as the phrase's first occurrence.
    void readingStopsAtTheFirstOccurrence() {
        FileFixture files;
        const QString path = files.write("big.txt", "the Needle comes first");
        // 64 MiB, the rest zeros that take no room on the disk.
        QVERIFY(QFile::resize(path, qint64(64) << 20));
        FileSearcher searcher(CodePage::named("UTF-8"));
        for (bool matchCase : {true, false}) {
            const qint64 before = bytesReadByThisProcess();
            if (before < 0)
                QSKIP("the kernel does not count this process's reads");
            QVERIFY(searcher.contains(path, matchCase ? "Needle" : "needle", matchCase));
            QCOMPARE_LT(bytesReadByThisProcess() - before, 2 * ReadSize);
        }
    }

    // A file that tells no size, as those of /proc, gives its text in short reads: it is read
    // until the system says it ends, not only as far as the first short read.
    void aFileWithoutSizeIsReadToItsEnd() {
        const QString maps = QStringLiteral("/proc/self/maps");
        const QByteArray phrase("[stack]");
        qsizetype firstRead = 0;
        QByteArray text;
        {
            ReadableFile file(maps);
            QCOMPARE(file.size(), uint64_t(0));
            QByteArray buffer(ReadSize, '\0');
            while (const size_t n = file.read(buffer.data(), size_t(buffer.size()))) {
                firstRead = firstRead == 0 ? qsizetype(n) : firstRead;
                text += buffer.first(qsizetype(n));
            }
        }
        if (text.indexOf(phrase) < firstRead)
            QSKIP("this system gives the mappings up to the stack in one read");
        FileSearcher searcher(CodePage::named("UTF-8"));
        QVERIFY(searcher.contains(maps, QString::fromLatin1(phrase), true));
        QVERIFY(searcher.contains(maps, QStringLiteral("[STACK]"), false));
    }

    // One searcher serves many files and phrases; what it kept of one file must not leak into
    // the next.
    void searcherCarriesNothingFromFileToFile() {
        FileFixture files;
        FileSearcher searcher(CodePage::named("UTF-8"));
        const QString endsHalf = files.write("a.txt", filler(200000) + "NEE");
        const QString startsHalf = files.write("b.txt", "DLE" + filler(10));
        QVERIFY(!searcher.contains(endsHalf, "NEEDLE", true));
        QVERIFY(!searcher.contains(startsHalf, "NEEDLE", true));
        QVERIFY(searcher.contains(startsHalf, "dle", false));
        QVERIFY(!searcher.contains(startsHalf, "dle", true));
        // The odd last byte of a UTF-16 file is half a character of that file alone: carried
        // on, it would pair with the next file's first byte and shift every character after it.
        const QByteArray oddEnd = utf16File(QStringLiteral("ab"), false) + 'c';
        QVERIFY(!searcher.contains(files.write("odd.txt", oddEnd), "needle", true));
        QVERIFY(searcher.contains(files.write("even.txt", utf16File("hi", false)), "hi", true));
        const QString longPhrase(5000, QLatin1Char('y'));
        QVERIFY(searcher.contains(files.write("c.txt", filler(140000) + longPhrase.toUtf8()),
                                  longPhrase, true));
    }
};

QTEST_GUILESS_MAIN(TestPhraseSearch)
#include "test_phrase_search.moc"
