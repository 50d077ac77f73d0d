// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestCodePageSettings : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row names a single-byte page, one of its bytes and the Unicode code point that byte
    // must decode to; the test then checks the mapping both ways.
    void singleByteCodePagesMapEveryByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("1252 euro") << QByteArray("windows-1252") << 0x80 << 0x20AC;
        QTest::newRow("1252 e acute") << QByteArray("windows-1252") << 0xE9 << 0xE9;
        QTest::newRow("1251 ya") << QByteArray("CP1251") << 0xFF << 0x44F;
        QTest::newRow("8859-5 A") << QByteArray("ISO-8859-5") << 0xB0 << 0x410;
    }
    void singleByteCodePagesMapEveryByte() {
        QFETCH(QByteArray, name);
        QFETCH(int, byte);
        QFETCH(int, unicode);
        const CodePage cp = CodePage::named(name);
        QVERIFY(!cp.isUtf8());
        const QString s = cp.decode(QByteArray(1, static_cast<char>(byte)));
        QCOMPARE(s.size(), 1);
        QCOMPARE(int(s[0].unicode()), unicode);
        QCOMPARE(cp.encode(s), QByteArray(1, static_cast<char>(byte)));
        // codeOf goes from a code point back to its byte, so in windows-1252 U+20AC gives 0x80.
        QCOMPARE(cp.codeOf(char32_t(unicode)), byte);
        // Every byte survives a round trip, undefined ones included.
        QByteArray all;
        // All 256 byte values in order, so the round trip below covers every position of the page.
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        QCOMPARE(cp.encode(cp.decode(all)), all);
        // A character the page has no byte for, here U+4E2D, encodes as a single question mark.
        QCOMPARE(cp.encode(QStringLiteral("\u4e2d")), QByteArray("?"));
    }

    // An unknown page name gives UTF-8 instead of a failure; the two bytes C3 A9 decode to the one
    // character U+00E9.
    void utf8IsTheFallback() {
        const CodePage cp = CodePage::named("no-such-code-page");
        QVERIFY(cp.isUtf8());
        QCOMPARE(cp.decode("\xc3\xa9"), QStringLiteral("\u00e9"));
        // A byte-order mark at the start stays a character.
        QCOMPARE(cp.decode("\xef\xbb\xbf/a"), QStringLiteral("\ufeff/a"));
    }

    // The first store lives in an inner scope, so it is gone before a second store opens the same
    // file; each value must come back unchanged.
    void settingsRoundTripAndDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.ini"));
        {
            SettingsStore s(path);
            // A key that was never written gives back the default passed in.
            QCOMPARE(s.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*")),
                     QStringLiteral("*"));
            s.WriteSetting(QStringLiteral("Extension"), QStringLiteral("txt, doc"));
            // The value holds a control character and the signs "|", "=", ";", "[" and "]".
            s.WriteSetting(QStringLiteral("Snapshot"), QString::fromUtf16(u"\u0001|\u00ff=;[x]"));
        }
        SettingsStore again(path);
        QCOMPARE(again.ReadSetting(QStringLiteral("Extension"), QString()),
                 QStringLiteral("txt, doc"));
        QCOMPARE(again.ReadSetting(QStringLiteral("Snapshot"), QString()),
                 QString::fromUtf16(u"\u0001|\u00ff=;[x]"));
    }

    // PathExists answers false instead of failing for an empty path or an overlong 5000-character
    // name, and true for a folder that exists.
    void pathExistsNeverFails() {
        QTemporaryDir dir;
        QVERIFY(PathExists(dir.path()));
        QVERIFY(!PathExists(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!PathExists(QString()));
        QVERIFY(!PathExists(QString(5000, QLatin1Char('a'))));
    }
};

QTEST_MAIN(TestCodePageSettings)
#include "test_code_page_settings.moc"
