// SPDX-License-Identifier: GPL-3.0-or-later
// Ignoring case, the search in a UTF-8 file, the search in the same text stored as UTF-16 (either
// byte order) and the containment filters all lower-case one way: whole characters, one to one.
// One table of cases, three places that must agree on it.
#include "SearchFixture.h"
#include "platform/ListModel.h"
#include "search/CaseFolding.h"
#include "search/ContainmentFilters.h"
#include "search/FileSearcher.h"

#include <QTest>

class TestOneFoldingRule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The search reads plain ASCII as it stands when the phrase is ASCII, unless the text holds
    // one of the few characters that lower-case into an ASCII letter: the list must be whole.
    void theCharactersFoldingIntoAsciiAreAllKnown() {
        std::vector<std::pair<char32_t, char32_t>> found;
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c)
            if (foldCase(c) < 0x80)
                found.emplace_back(c, foldCase(c));
        std::vector<std::pair<char32_t, char32_t>> known;
        for (const FoldingIntoAscii& f : CharactersFoldingIntoAscii)
            known.emplace_back(f.character, static_cast<char32_t>(f.ascii));
        QVERIFY(found == known);
    }

    void everyPlaceLowerCasesAlike_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("contains");
        QTest::newRow("dotted capital I") << u"/t/\u0130STANBUL"_qs << u"i"_qs << true;
        QTest::newRow("dotted capital I, whole word")
            << u"\u0130stanbul"_qs << u"istanbul"_qs << true;
        QTest::newRow("Kelvin sign") << u"5 \u212A"_qs << u"k"_qs << true;
        QTest::newRow("Cyrillic") << u"\u0416\u0423\u041A"_qs << u"\u0436\u0443\u043a"_qs << true;
        QTest::newRow("Deseret, beyond the first plane")
            << u"\U0001040F\U00010410"_qs << u"\U00010437\U00010438"_qs << true;
        QTest::newRow("Deseret phrase in capitals")
            << u"x\U00010437"_qs << u"X\U0001040F"_qs << true;
        QTest::newRow("sharp s is no SS") << u"STRASSE"_qs << u"stra\u00dfe"_qs << false;
        QTest::newRow("final sigma stays itself")
            << u"\u039f\u03a3"_qs << u"\u03bf\u03c2"_qs << false;
        QTest::newRow("sigma") << u"\u039f\u03a3"_qs << u"\u03bf\u03c3"_qs << true;
        QTest::newRow("lacking") << u"\u0130STANBUL"_qs << u"ankara"_qs << false;
    }
    void everyPlaceLowerCasesAlike() {
        QFETCH(QString, text);
        QFETCH(QString, phrase);
        QFETCH(bool, contains);
        FileFixture files;
        FileSearcher searcher(CodePage::named("UTF-8"));
        // The first read of the UTF-8 file ends three bytes into the text, the second read of
        // the UTF-16 files two or three characters into it, so pairs meet it at both offsets.
        QString padded = QString(FileSearcher::ReadSize - 3, u'.') + text;
        const QString utf8 = files.write("utf8.txt", padded.toUtf8());
        QCOMPARE(searcher.contains(utf8, phrase, false), contains);
        for (int shift : {0, 1})
            for (bool bigEndian : {false, true}) {
                const QString name = QStringLiteral("utf16-%1-%2.txt").arg(shift).arg(bigEndian);
                const QString path = files.write(name, utf16File(padded.mid(shift), bigEndian));
                QVERIFY2(searcher.contains(path, phrase, false) == contains, qPrintable(name));
            }
        ListModel list;
        list.append(text);
        RemoveEntriesContaining(list, phrase);
        QCOMPARE(list.count() == 0, contains);
    }
};

QTEST_MAIN(TestOneFoldingRule)
#include "test_one_folding_rule.moc"
