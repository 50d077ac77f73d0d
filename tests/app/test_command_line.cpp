// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: help, version, refused options, and the files and folders that
// join the input list at start-up.
#include "app/CommandLine.h"
#include "platform/DropData.h"
#include "platform/FileSystem.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Puts a program name in front as argv[0], so that each row lists only the arguments a user would
// type.
CommandLine read(const QList<QByteArray>& arguments) {
    return readCommandLine(QList<QByteArray>{"vantorel"} + arguments);
}

// Makes an empty file under exactly these bytes (Qt would read them as UTF-8); its folder's name
// must be ASCII.
void put(const QByteArray& path) {
    // Creates the parent folder first. fromLatin1 is enough here only because the folder part is
    // ASCII.
    QDir().mkpath(QString::fromLatin1(path.left(path.lastIndexOf('/'))));
    // fopen takes the raw bytes, so a name that is not valid UTF-8 is created on disk exactly as
    // given.
    std::FILE* f = std::fopen(path.constData(), "w");
    QVERIFY(f != nullptr);
    std::fclose(f);
}

} // namespace

// Each row checks the action and exit status, the paths kept, and the text printed, with no window
// and no form involved.
class TestCommandLine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void answersWithoutWindow_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("firstLine"); // a pattern
        using A = CommandLine::Action;
        // Help and version exit with status 0, and refusals exit with 2.
        QTest::newRow("--help") << QList<QByteArray>{"--help"} << int(A::ShowHelp) << 0
                                << "^Usage: \\S+ \\[options\\] \\[FILE\\|FOLDER\\.\\.\\.\\]$";
        // A help option wins even when it comes after a file name, and that file is then not kept
        // as a path.
        QTest::newRow("-h among files")
            << QList<QByteArray>{"a.txt", "-h"} << int(A::ShowHelp) << 0 << "^Usage: ";
        QTest::newRow("--version") << QList<QByteArray>{"--version"} << int(A::ShowVersion) << 0
                                   << "^Vantorel \\d+\\.\\d+\\.\\d+$";
        QTest::newRow("unknown long option")
            << QList<QByteArray>{"a.txt", "--frobnicate"} << int(A::Refuse) << 2
            << "^vantorel: Unknown option 'frobnicate'\\.$";
        QTest::newRow("unknown short option") << QList<QByteArray>{"-x"} << int(A::Refuse) << 2
                                              << "^vantorel: Unknown option 'x'\\.$";
        // -platform is one of Qt's options and takes a value; given with nothing after it, it is
        // refused instead of being handed on to Qt.
        QTest::newRow("Qt's option without its value")
            << QList<QByteArray>{"-platform"} << int(A::Refuse) << 2
            << "^vantorel: Missing value after '-platform'\\.$";
    }
    void answersWithoutWindow() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(int, action);
        QFETCH(int, exitStatus);
        QFETCH(QString, firstLine);
        const CommandLine command = read(arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.exitStatus(), exitStatus);
        // Every answer given without a window drops the paths, including the "a.txt" in the
        // refusal and help rows.
        QVERIFY(command.paths.isEmpty());
        QVERIFY(command.text.endsWith(QLatin1Char('\n')));
        const QString first = command.text.section(QLatin1Char('\n'), 0, 0);
        // QVERIFY2 prints the first line on a failure, so a mismatch shows what was actually
        // printed.
        QVERIFY2(QRegularExpression(firstLine).match(first).hasMatch(), qPrintable(first));
        // A refusal shows the usage after its one line.
        if (command.action != CommandLine::Action::ShowVersion)
            QVERIFY(command.text.contains(QStringLiteral("Usage: ")));
        // The help names every option of the program's own, and none of Qt's.
        if (command.action == CommandLine::Action::ShowHelp) {
            for (const char* option : {"--help", "--version"})
                QVERIFY(command.text.contains(QLatin1String(option)));
            // No Qt option must leak into the help; "platform" is used as the sample.
            QVERIFY(!command.text.contains(QStringLiteral("platform")));
        }
    }

    void otherArgumentsAreThePathsInOrder_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QStringList>("paths");
        // Relative paths are made absolute against the current folder, but "../up" keeps its "..".
        // Duplicates stay, and so does the order.
        QTest::newRow("none") << QList<QByteArray>{} << QStringList{};
        // "./" stands for the folder the test runs in.
        QTest::newRow("files and folders")
            << QList<QByteArray>{"/tmp/b.txt", "relative/dir", "/tmp/b.txt", "/", "../up"}
            << QStringList{"/tmp/b.txt", "./relative/dir", "/tmp/b.txt", "/", "./../up"};
        // "--" ends the options: the arguments after it, "--help" included, are taken as names.
        QTest::newRow("after --, a dash starts a name")
            << QList<QByteArray>{"/a", "--", "-x.txt", "--help"}
            << QStringList{"/a", "./-x.txt", "./--help"};
        // Qt's options are consumed together with their values, whether given as a separate word
        // (-platform offscreen) or joined by "=".
        QTest::newRow("Qt's own options are not names")
            << QList<QByteArray>{"-platform", "offscreen", "/a", "-reverse", "-style=Fusion", "/b"}
            << QStringList{"/a", "/b"};
        QTest::newRow("spaces and a line break")
            << QList<QByteArray>{"/ a b ", "/c\nd"} << QStringList{"/ a b ", "/c\nd"};
    }
    void otherArgumentsAreThePathsInOrder() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QStringList, paths);
        // replace(0, 1, ...) swaps only the leading "." for the current folder, so
        // "./relative/dir" becomes "<current folder>/relative/dir".
        for (QString& path : paths)
            if (path.startsWith(QStringLiteral("./")))
                path.replace(0, 1, QDir::currentPath());
        const CommandLine command = read(arguments);
        QCOMPARE(int(command.action), int(CommandLine::Action::Run));
        QCOMPARE(command.paths, paths);
    }

    // A name is bytes: one that is no text in the locale's code page comes through whole.
    void namesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("windows-1251") << QByteArray("CP1251");
    }
    void namesKeepTheirBytes() {
        QFETCH(QByteArray, codePage);
        // Builds the services with the row's code page, so both a UTF-8 locale and a single-byte
        // one are covered.
        FakeServices fakes(codePage);
        // Some of these bytes form no valid UTF-8, and one is a control byte; each must survive
        // the trip unchanged.
        const QList<QByteArray> names{"/tmp/caf\xe9.txt", "/tmp/\xd0\xb4\xff\x80/x", "/tmp/\x01"};
        const CommandLine command = read(names);
        QCOMPARE(command.paths.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(nativePath(command.paths[i]), names[i]);
    }

    // The start-up hands the paths to the list's drop: files as given, folders walked level by
    // level with the drop's rules, a name that is no UTF-8 kept.
    void givenFilesAndFoldersJoinTheListAsDropped() {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        // The tree holds a plain file, a name starting with "~", a hidden name, and a subfolder
        // whose file name is no UTF-8.
        put(root + "/one.txt");
        put(root + "/caf\xe9.txt");
        put(root + "/tree/a.txt");
        put(root + "/tree/~lock.txt");
        put(root + "/tree/.hidden");
        put(root + "/tree/sub/b\xff.txt");
        FormHarness h;
        Form1& f = h.load();
        const CommandLine command =
            read({root + "/caf\xe9.txt", root + "/tree", root + "/one.txt", root + "/gone.txt"});
        f.ListView1_OLEDragDrop(DropData(command.paths));
        QList<QByteArray> entries;
        for (const QString& text : itemTexts(f.ListView1->items()))
            entries << nativePath(text);
        // The given order is kept, and the folder's files come in its place: a.txt, then sub's
        // file. ~lock.txt and .hidden are left out. gone.txt is kept even though it does not
        // exist.
        QCOMPARE(entries, (QList<QByteArray>{root + "/caf\xe9.txt", root + "/tree/a.txt",
                                             root + "/tree/sub/b\xff.txt", root + "/one.txt",
                                             root + "/gone.txt"}));
        // Neither the missing file nor the odd names bring up a message box.
        QVERIFY(h.fakes.boxes.shown.empty());
    }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
