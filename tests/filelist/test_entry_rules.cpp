// SPDX-License-Identifier: GPL-3.0-or-later
// The pure rules of the input list: path normalisation, the dialog's result, the list file's
// lines and the names the folder walk refuses.
#include "filelist/AddFolder.h"
#include "filelist/ChosenFiles.h"
#include "filelist/ListFile.h"
#include "platform/PathNames.h"

#include <QTest>

namespace {
// The text as written: QString::fromUtf16 would take a leading U+FEFF for a byte-order mark and
// drop it.
QString u16(const char16_t* s) {
    // QStringView copies the UTF-16 units as written, with nothing stripped.
    return QStringView(s).toString();
}
} // namespace

class TestEntryRules : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The backslash rows come first, then the slash rows. The two rule sets differ: under '/'
    // every run collapses to one, while under '\' the count depends on where the run sits.
    void normalizePath_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("normalised");
        const QString bs = QStringLiteral("\\");
        // After the drive colon, a doubled backslash is joined to one.
        QTest::newRow("drive root joined") << bs << "C:\\\\a.txt"
                                           << "C:\\a.txt";
        QTest::newRow("network path keeps two") << bs << "\\\\srv\\share\\a"
                                                << "\\\\srv\\share\\a";
        QTest::newRow("four leading become two") << bs << "\\\\\\\\srv\\a"
                                                 << "\\\\srv\\a";
        // A single leading backslash is doubled, which gives the two-backslash network form.
        QTest::newRow("one leading gets a second") << bs << "\\a\\b"
                                                   << "\\\\a\\b";
        QTest::newRow("three inside become two") << bs << "C:\\a\\\\\\b"
                                                 << "C:\\a\\\\b";
        QTest::newRow("four inside become two") << bs << "C:\\a\\\\\\\\b"
                                                << "C:\\a\\\\b";
        // Inside a path, backslash runs are not all collapsed: three or four give two, five give
        // three.
        QTest::newRow("five inside become three") << bs << "a\\\\\\\\\\b"
                                                  << "a\\\\\\b";
        // A path made only of backslashes ends with two, whether it started with three or with
        // one.
        QTest::newRow("only backslashes") << bs << "\\\\\\"
                                          << "\\\\";
        QTest::newRow("single backslash") << bs << "\\"
                                          << "\\\\";
        QTest::newRow("empty") << bs << ""
                               << "";
        QTest::newRow("slashes untouched by backslash rule") << bs << "a//b"
                                                             << "a//b";
        const QString sl = QStringLiteral("/");
        // Under '/', every run of slashes, whether leading, inside or trailing, becomes one.
        QTest::newRow("root joined") << sl << "//a.txt"
                                     << "/a.txt";
        QTest::newRow("leading run becomes one") << sl << "////a/b"
                                                 << "/a/b";
        QTest::newRow("doubled inside") << sl << "/a//b.txt"
                                        << "/a/b.txt";
        QTest::newRow("any run inside") << sl << "/a///b"
                                        << "/a/b";
        QTest::newRow("relative stays relative") << sl << "a//b"
                                                 << "a/b";
        QTest::newRow("trailing separator kept") << sl << "/a//"
                                                 << "/a/";
        QTest::newRow("root") << sl << "/"
                              << "/";
        QTest::newRow("empty stays empty") << sl << ""
                                           << "";
        QTest::newRow("backslashes untouched by slash rule") << sl << "/a\\\\b"
                                                             << "/a\\\\b";
    }
    void normalizePath() {
        QFETCH(QString, separator);
        QFETCH(QString, path);
        QFETCH(QString, normalised);
        // separator.front() passes the row's single character as the separator to apply.
        QCOMPARE(NormalizePath(path, separator.front()), normalised);
    }

    // A multi-select result is the folder followed by the file names, all joined by NUL. A single
    // result is one full path, returned untouched even when it holds a doubled slash.
    void chosenFiles_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("paths");
        const QChar nul(u'\0');
        QTest::newRow("cancel") << QString() << QStringList();
        QTest::newRow("one file as returned") << "/a//b.txt" << QStringList{"/a//b.txt"};
        QTest::newRow("several in the dialog's order")
            << QStringList{"/docs", "b.txt", "a.txt", "c.txt"}.join(nul)
            << QStringList{"/docs/b.txt", "/docs/a.txt", "/docs/c.txt"};
        // At the root, the folder "/" gets no second slash: "/" and "a" give "/a".
        QTest::newRow("several at the root")
            << QStringList{"/", "a", "b"}.join(nul) << QStringList{"/a", "/b"};
    }
    void chosenFiles() {
        QFETCH(QString, result);
        QFETCH(QStringList, paths);
        QCOMPARE(ChosenFiles(result, QChar(u'/')), paths);
    }

    void listFileLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("CR LF, none after the last")
            << QByteArray("a\r\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("LF with a trailing LF")
            << QByteArray("a\nb\nc\n") << QStringList{"a", "b", "c"};
        QTest::newRow("blank line before the trailing LF")
            << QByteArray("a\n\n") << QStringList{"a", ""};
        // Only a mark at the very start of the bytes is removed. One that starts a later line
        // stays as U+FEFF.
        QTest::newRow("byte-order mark at the start")
            << QByteArray("\xEF\xBB\xBF"
                          "a\n\xEF\xBB\xBF"
                          "b")
            << QStringList{"a", QStringView(u"\uFEFFb").toString()};
        // Two bytes that begin a mark but never complete it are not dropped. Each one becomes its
        // own character in the result.
        QTest::newRow("start of a mark only")
            << QByteArray("\xEF\xBB") << QStringList{QString(QChar(0xDCEF)) + QChar(0xDCBB)};
        QTest::newRow("CR") << QByteArray("a\rb\rc\r") << QStringList{"a", "b", "c"};
        QTest::newRow("blank line") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // An LF followed by CR LF gives two line ends with an empty line between them.
        QTest::newRow("LF before CR LF") << QByteArray("a\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // A CR followed by CR LF also gives an empty line: the first CR ends a line, and the CR LF
        // pair counts once.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        // A lone line end gives one empty line, while an empty file gives none.
        QTest::newRow("only LF") << QByteArray("\n") << QStringList{""};
        QTest::newRow("only CR") << QByteArray("\r") << QStringList{""};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("byte-order mark on a later line stays")
            << QByteArray("a\r\n\xef\xbb\xbf/b\r\n") << QStringList{"a", u16(u"\uFEFF/b")};
        // Lines keep their spaces, relative form and doubled slashes; nothing is trimmed or
        // normalised.
        QTest::newRow("lines as they stand") << QByteArray("  spaced  \r\nrel/a.txt\r\n/x//y\r\n")
                                             << QStringList{"  spaced  ", "rel/a.txt", "/x//y"};
    }
    // Fed whole and byte by byte, so that a CR LF split between two reads counts once.
    void listFileLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const CodePage utf8 = CodePage::named("UTF-8");
        ListFileLines whole(utf8);
        // finish() must follow the last feed, so that a final line without an ending still becomes
        // a line.
        whole.feed(bytes);
        whole.finish();
        QCOMPARE(whole.lines(), lines);
        ListFileLines pieces(utf8);
        // Feeding one byte at a time splits every CR LF pair and every multibyte sequence across
        // calls, and the result must still match the whole-buffer run.
        for (char c : bytes)
            pieces.feed(QByteArrayView(&c, 1));
        pieces.finish();
        QCOMPARE(pieces.lines(), lines);
    }

    // A name is unusable when it holds a control character (DEL and C1 controls included), a
    // question mark, or a character the code page cannot represent. Letters beyond Latin are fine
    // under UTF-8.
    void unusableNames_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unusable");
        QTest::newRow("plain") << QByteArray("UTF-8") << "Reports 2021" << false;
        QTest::newRow("control character") << QByteArray("UTF-8") << "a\x01z" << true;
        QTest::newRow("DEL") << QByteArray("UTF-8") << "a\x7fz" << true;
        QTest::newRow("C1 control") << QByteArray("UTF-8") << u16(u"a\u0085z") << true;
        QTest::newRow("question mark") << QByteArray("UTF-8") << "why?" << true;
        QTest::newRow("letters beyond Latin") << QByteArray("UTF-8") << u16(u"Ωμέγα 東京") << false;
        QTest::newRow("unrepresentable in 1252")
            << QByteArray("windows-1252") << u16(u"Ωx") << true;
        QTest::newRow("accented in 1252") << QByteArray("windows-1252") << u16(u"café") << false;
        // Under windows-1252 the euro sign has a representation, byte 128, yet the name is still
        // refused, while "café" is accepted.
        QTest::newRow("euro sign is 128 in 1252")
            << QByteArray("windows-1252") << u16(u"€") << true;
    }
    void unusableNames() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, name);
        QFETCH(bool, unusable);
        QCOMPARE(HasUnusableChars(name, CodePage::named(codePage)), unusable);
    }
};

QTEST_GUILESS_MAIN(TestEntryRules)
#include "test_entry_rules.moc"
