// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFixture.h"
#include "platform/PlatformError.h"
#include "support/TextChunkReader.h"

#include <QTest>

namespace {

// Characters of one, two and three UTF-8 bytes in turn, so reads cut sequences in every way.
QString mixedText(qsizetype characters) {
    // Eight characters, each one UTF-16 unit, so the text's size equals the count asked for and
    // matches the chunk sizes. Character i is cycle[i % 8], so with 65537 characters the last one
    // is 'a', since 65536 % 8 is 0.
    static const QString cycle = QStringLiteral("aé€bcd\r\n");
    QString text;
    text.reserve(characters);
    for (qsizetype i = 0; i < characters; ++i)
        text.append(cycle[i % cycle.size()]);
    return text;
}

QByteArray allBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // Gives every byte value, in an order that shifts each 256 bytes. For example, i = 1 gives 7,
    // and i = 256 gives (1792 + 1) & 0xFF = 1.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

} // namespace

// Each test writes its bytes through a FileFixture and checks what ReadTextChunks gives back for
// that file.
class TestTextChunkReader : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void chunksHoldEveryCharacterOnce_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<qsizetype>("characters");
        QTest::addColumn<QList<qsizetype>>("chunkSizes");
        // Each size is tried under a single-byte page and under UTF-8, since the reader takes a
        // separate path for each.
        for (const char* cp : {"windows-1252", "UTF-8"}) {
            // An empty file still gives one chunk, of size 0.
            QTest::addRow("%s empty", cp) << QByteArray(cp) << qsizetype(0) << QList<qsizetype>{0};
            QTest::addRow("%s one full chunk", cp)
                << QByteArray(cp) << qsizetype(65536) << QList<qsizetype>{65536};
            // One character past TextChunkLength opens a second chunk that holds just that
            // character.
            QTest::addRow("%s one character more", cp)
                << QByteArray(cp) << qsizetype(65537) << QList<qsizetype>{65536, 1};
            QTest::addRow("%s two full chunks", cp)
                << QByteArray(cp) << qsizetype(131072) << QList<qsizetype>{65536, 65536};
        }
    }
    void chunksHoldEveryCharacterOnce() {
        QFETCH(QByteArray, codePage);
        QFETCH(qsizetype, characters);
        QFETCH(QList<qsizetype>, chunkSizes);
        const CodePage cp = CodePage::named(codePage);
        QString text;
        QByteArray bytes;
        // For UTF-8 the text is built first and then encoded, so its multi-byte characters fall
        // across the 65536-byte reads. For a single-byte page each byte is one character, and the
        // expected text is the page's own decoding of all the bytes at once.
        if (cp.isUtf8()) {
            text = mixedText(characters);
            bytes = text.toUtf8();
        } else {
            bytes = allBytes(characters);
            text = cp.decode(bytes);
        }
        FileFixture files;
        const QStringList chunks = ReadTextChunks(files.write("t.txt", bytes), cp);
        QList<qsizetype> sizes;
        for (const QString& c : chunks)
            sizes << c.size();
        // The lengths are compared on their own, so a wrong cut shows up as sizes, not as a huge
        // string.
        QCOMPARE(sizes, chunkSizes);
        // The joined chunks must equal the whole text, so no character is lost or repeated at a
        // cut.
        QVERIFY(chunks.join(QString()) == text);
    }

    void marksAndNulsArriveAsCharacters_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A single-byte page decodes the mark byte by byte, and the NULs stay in the text.
        QTest::newRow("UTF-16 mark, single-byte page")
            << QByteArray("windows-1252") << QByteArray("\xFF\xFEH\0i\0", 6)
            << QStringLiteral("ÿþH") + QChar(0) + QLatin1Char('i') + QChar(0);
        QTest::newRow("UTF-8 mark, single-byte page")
            << QByteArray("windows-1252") << QByteArray("\xEF\xBB\xBFok")
            << QStringLiteral("ï»¿ok");
        QTest::newRow("UTF-8 mark, UTF-8 page")
            << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBFok") << QStringLiteral("\uFEFFok");
        // Under UTF-8 each of the two mark bytes is no UTF-8, so each becomes its own replacement
        // character.
        QTest::newRow("UTF-16 mark, UTF-8 page")
            << QByteArray("UTF-8") << QByteArray("\xFF\xFEH\0i\0", 6)
            << QStringLiteral("\uFFFD\uFFFDH") + QChar(0) + QLatin1Char('i') + QChar(0);
        // One replacement character for each byte, as when the bytes are decoded in one go.
        QTest::newRow("cut sequence at the end")
            << QByteArray("UTF-8") << QByteArray("ok\xE2\x82") << QStringLiteral("ok\uFFFD\uFFFD");
    }
    void marksAndNulsArriveAsCharacters() {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        FileFixture files;
        QCOMPARE(ReadTextChunks(files.write("t.txt", bytes), CodePage::named(codePage)),
                 QStringList{text});
    }

    // A read that ends inside a UTF-8 character leaves it whole for the next read to complete.
    void charactersCutByAReadArriveWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("before");
        // before is the number of the character's bytes that lie inside the first read.
        QTest::newRow("two bytes, one before") << QByteArray("\xC3\xA9") << u"\u00E9"_qs << 1;
        QTest::newRow("three bytes, one before") << QByteArray("\xE2\x82\xAC") << u"\u20AC"_qs << 1;
        QTest::newRow("three bytes, two before") << QByteArray("\xE2\x82\xAC") << u"\u20AC"_qs << 2;
        for (int before : {1, 2, 3})
            QTest::addRow("four bytes, %d before", before)
                << QByteArray("\xF0\x9F\x98\x80") << u"\U0001F600"_qs << before;
    }
    void charactersCutByAReadArriveWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, character);
        QFETCH(int, before);
        // Three-byte characters up to the cut keep the text in one chunk, so the read's end is
        // its only cut.
        const qsizetype lead = static_cast<qsizetype>(TextReadSize) - before;
        // lead fills the first read up to the character. With before 2, lead is 65534: 21844
        // three-byte characters and two 'x' bytes. The whole text is far below TextChunkLength
        // characters.
        const QByteArray file = QByteArray("\xE2\x82\xAC").repeated(lead / 3) +
                                QByteArray(lead % 3, 'x') + bytes + "end";
        const QString text =
            u"\u20AC"_qs.repeated(lead / 3) + QString(lead % 3, u'x') + character + u"end"_qs;
        FileFixture files;
        // Exactly one chunk is expected, with the cut character whole and nothing lost after the
        // read boundary.
        QCOMPARE(ReadTextChunks(files.write("t.txt", file), CodePage::named("UTF-8")),
                 QStringList{text});
    }

    void whatIsNotAReadableFileFails_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << "missing" << int(PlatformError::FileNotFound);
        QTest::newRow("folder") << "folder" << int(PlatformError::PathFileAccessError);
        QTest::newRow("pipe without writer") << "fifo" << int(PlatformError::PathFileAccessError);
        QTest::newRow("endless device") << "device" << int(PlatformError::PathFileAccessError);
    }
    void whatIsNotAReadableFileFails() {
        QFETCH(QString, kind);
        QFETCH(int, number);
        FileFixture files;
        // /dev/zero never ends, so it stands for a device that could be read without end.
        QString path = kind == "missing"  ? files.path("none.txt")
                       : kind == "folder" ? files.dir.path()
                       : kind == "fifo"   ? files.fifo("pipe")
                                          : QStringLiteral("/dev/zero");
        // The read must throw. If it returns at all, the test fails.
        try {
            ReadTextChunks(path, CodePage::named("UTF-8"));
            QFAIL("read what is not a readable file");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), number);
            // Besides the number, every failure must carry a description.
            QVERIFY(!e.description().isEmpty());
        }
    }
};

// Builds main on a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestTextChunkReader)
#include "test_text_chunk_reader.moc"
