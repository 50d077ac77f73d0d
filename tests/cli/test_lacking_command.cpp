// SPDX-License-Identifier: GPL-3.0-or-later
// The search on the command line, run as its own process: what it lists and in which order, what
// it names on standard error, and its exit status; and that it lists what the window's run lists
// from the same list.
#include "search/RecordingWindow.h"
#include "search/SearchFixture.h"
#include "support/ListTexts.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>

namespace {

// What one run leaves behind: its standard output, its standard error, and its exit code. The code
// is -1 when the process did not end normally.
struct Outcome {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs the program in `folder` under a UTF-8 locale, with `input` on its standard input and its
// standard error a pipe.
Outcome runLacking(const QString& folder, const QStringList& arguments,
                   const QByteArray& input = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A UTF-8 locale is set so that how the program decodes names and arguments does not depend on
    // the environment the tests run in.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // The program's path comes from a compile-time define.
    process.start(QStringLiteral(VANTOREL_LACKING), arguments);
    // qFatal ends the whole test run, since no later check means anything without the process.
    if (!process.waitForStarted())
        qFatal("vantorel-lacking did not start");
    process.write(input);
    // Closing standard input gives the program end of input. Without it, a program reading "--from
    // -" would wait until the timeout.
    process.closeWriteChannel();
    // Waits at most 30 seconds.
    if (!process.waitForFinished(30000))
        qFatal("vantorel-lacking did not end");
    Outcome outcome{process.readAllStandardOutput(), process.readAllStandardError(),
                    process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
    // Standard error is written to the test log whenever it is not empty or the run crashed, so a
    // failure can be traced.
    if (outcome.status < 0 || !outcome.err.isEmpty())
        qInfo().noquote() << "standard error:" << outcome.err;
    return outcome;
}

// A small tree: files that hold the phrase exactly, in other capitals or not at all, a folder
// with files the walk takes and leaves, a FIFO.
struct Tree : FileFixture {
    Tree() {
        // Only has.txt holds "Needle" exactly; upper.txt holds it only when case is ignored.
        write("has.txt", "here is the Needle in its place");
        write("lacks.txt", "nothing here");
        write("upper.txt", "a NEEDLE shouted");
        QDir(dir.path()).mkpath("d/e");
        write("d/x.txt", "no");
        write("d/y.md", "nope");
        // z.md holds the phrase, so walking d lists only x.txt and y.md from it.
        write("d/e/z.md", "Needle");
        // These two lack the phrase but must never be listed: the walk skips them.
        write("d/~lock.txt", "skipped: an editor's lock file");
        write("d/.hidden.txt", "skipped: hidden");
        fifo("pipe");
    }
};

} // namespace

class TestLackingCommand : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives the arguments, standard input, the expected standard output, each expected
    // line of standard error, and the exit status.
    void listsWhatLacksThePhrase_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArrayList>("errs"); // each line of standard error holds one
        QTest::addColumn<int>("status");
        const QByteArrayList none;

        // Paths are listed in the order given, and a folder's files take the folder's place.
        // upper.txt lacks "Needle" because case counts.
        QTest::newRow("the order given, folders walked level by level")
            << QStringList{"Needle", "upper.txt", "has.txt", "d", "lacks.txt"} << QByteArray()
            << QByteArray("upper.txt\nd/x.txt\nd/y.md\nlacks.txt\n") << none << 0;
        // Ignoring case, upper.txt holds the phrase and drops out of the list.
        QTest::newRow("-i") << QStringList{"-i", "needle", "upper.txt", "has.txt", "d", "lacks.txt"}
                            << QByteArray() << QByteArray("d/x.txt\nd/y.md\nlacks.txt\n") << none
                            << 0;
        QTest::newRow("--ignore-case and --lacking=")
            << QStringList{"--ignore-case", "--lacking=NEEDLE", "upper.txt", "lacks.txt"}
            << QByteArray() << QByteArray("lacks.txt\n") << none << 0;
        // The value after --lacking is taken as the phrase even though it starts with a dash;
        // has.txt has no "-x".
        QTest::newRow("--lacking takes a phrase that begins with a dash")
            << QStringList{"--lacking", "-x", "has.txt"} << QByteArray() << QByteArray("has.txt\n")
            << none << 0;
        // "m?" matches the .md files in the walk, but lacks.txt is named directly and is still
        // searched.
        QTest::newRow("--ext takes the folder scan's wildcards")
            << QStringList{"--ext", "m?", "Needle", "d", "lacks.txt"} << QByteArray()
            << QByteArray("d/y.md\nlacks.txt\n") << none << 0;
        // The length is given because the literal holds NULs: two names of 9 bytes plus 2
        // terminators make 20.
        QTest::newRow("-0") << QStringList{"-0", "Needle", "upper.txt", "lacks.txt"} << QByteArray()
                            << QByteArray("upper.txt\0lacks.txt\0", 20) << none << 0;
        // Each of LF, CRLF and CR must end a line of the list, and the last line needs no end. The
        // row name shows the end in hex.
        for (const char* end : {"\n", "\r\n", "\r"}) {
            const QByteArray lines =
                QByteArray("upper.txt") + end + "has.txt" + end + "lacks.txt" + end + "d/x.txt";
            QTest::newRow(qPrintable(QStringLiteral("--from - with %1 lines")
                                         .arg(QString::fromLatin1(QByteArray(end).toHex()))))
                << QStringList{"--from", "-", "Needle"} << lines
                << QByteArray("upper.txt\nlacks.txt\nd/x.txt\n") << none << 0;
        }
        // The names read from standard input take the place of --from among the paths: lacks.txt,
        // then upper.txt, then d/x.txt.
        QTest::newRow("list files and paths in the order given")
            << QStringList{"Needle", "lacks.txt", "--from=-", "d/x.txt"}
            << QByteArray("upper.txt\n") << QByteArray("lacks.txt\nupper.txt\nd/x.txt\n") << none
            << 0;
        // Status 1 means nothing lacked the phrase and nothing failed.
        QTest::newRow("none lacks it")
            << QStringList{"Needle", "has.txt", "d/e"} << QByteArray() << QByteArray() << none << 1;
        // A folder named in a list is refused, unlike d given as an argument, which is walked.
        // Failures still give status 2 while the other files are listed.
        QTest::newRow("a FIFO, a folder in a list, a missing file; the rest still listed")
            << QStringList{"Needle", "upper.txt", "pipe", "--from", "-", "missing.txt", "lacks.txt"}
            << QByteArray("d\n") << QByteArray("upper.txt\nlacks.txt\n")
            << QByteArrayList{"vantorel: pipe: Path/File access error (a pipe, not a file)",
                              "vantorel: d: Path/File access error (a folder, not a file)",
                              "vantorel: missing.txt: File not found"}
            << 2;
        QTest::newRow("an unreadable failure with nothing listed")
            << QStringList{"Needle", "has.txt", "missing.txt"} << QByteArray() << QByteArray()
            << QByteArrayList{"vantorel: missing.txt: File not found"} << 2;
        // A list file that is not a plain file is refused the same way, and the paths on the
        // command line are still searched.
        QTest::newRow("a list file that is not a file")
            << QStringList{"--from", "pipe", "Needle", "lacks.txt"} << QByteArray()
            << QByteArray("lacks.txt\n")
            << QByteArrayList{"vantorel: pipe: Path/File access error (a pipe, not a file)"} << 2;
        // Since it stops at lacks.txt, missing.txt is never reached and no failure is reported.
        QTest::newRow("-q lists nothing and ends at the first file that lacks it")
            << QStringList{"-q", "Needle", "has.txt", "lacks.txt", "missing.txt"} << QByteArray()
            << QByteArray() << none << 0;
        QTest::newRow("-q when none lacks it")
            << QStringList{"-q", "Needle", "has.txt"} << QByteArray() << QByteArray() << none << 1;
        QTest::newRow("no phrase") << QStringList{} << QByteArray() << QByteArray()
                                   << QByteArrayList{"vantorel: no phrase given"} << 2;
        // A phrase of nothing but spaces counts as empty.
        QTest::newRow("a phrase of spaces")
            << QStringList{"  ", "lacks.txt"} << QByteArray() << QByteArray()
            << QByteArrayList{"vantorel: the phrase is empty"} << 2;
        // The same "-x" that --lacking took as a phrase is refused here as an option.
        QTest::newRow("an unknown option")
            << QStringList{"-x", "Needle", "lacks.txt"} << QByteArray() << QByteArray()
            << QByteArrayList{"vantorel: unknown option '-x'"} << 2;
        QTest::newRow("an option without its value")
            << QStringList{"Needle", "--from"} << QByteArray() << QByteArray()
            << QByteArrayList{"vantorel: option '--from' needs a value"} << 2;
        // After "--", "-q" is a path, not an option.
        QTest::newRow("after --, a path that begins with a dash")
            << QStringList{"Needle", "--", "-q"} << QByteArray() << QByteArray()
            << QByteArrayList{"vantorel: -q: File not found"} << 2;
    }
    void listsWhatLacksThePhrase() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        QFETCH(QByteArrayList, errs);
        QFETCH(int, status);
        Tree tree;
        const Outcome outcome = runLacking(tree.dir.path(), arguments, input);
        QCOMPARE(outcome.out, out);
        // Standard error is a pipe: it holds the failures' lines and no progress.
        QByteArrayList lines = outcome.err.split('\n');
        // The last piece after splitting must be empty, so every line of standard error ends with
        // a newline.
        QCOMPARE(lines.takeLast(), QByteArray());
        // Only a refusal (status 2 with one expected line) can have a second line, and that line
        // is dropped.
        if (status == 2 && errs.size() == 1 && lines.size() == 2)
            lines.removeLast(); // the refusal's pointer to --help
        QCOMPARE(lines, errs);
        QCOMPARE(outcome.status, status);
    }

    void helpAndVersion() {
        Tree tree;
        const Outcome help = runLacking(tree.dir.path(), {"--help"});
        QVERIFY(help.out.contains("vantorel-lacking [OPTION...] PHRASE [PATH...]"));
        QCOMPARE(help.status, 0);
        const Outcome version = runLacking(tree.dir.path(), {"--version"});
        // The version line starts with this text; the version itself is not checked.
        QVERIFY(version.out.startsWith("vantorel-lacking (Vantorel) "));
        QCOMPARE(version.status, 0);
    }

    // Names are written as their bytes, also those that are no UTF-8 and those that hold a line
    // break; a list file's bytes name the same files.
    void namesAreTheirBytes() {
        FileFixture files;
        // The name holds a byte that is not valid UTF-8 on its own.
        const QByteArray latin1("caf\xE9.txt");
        const QByteArray broken("two\nlines.txt");
        for (const QByteArray& name : {latin1, broken}) {
            const QByteArray path = QFile::encodeName(files.dir.path()) + '/' + name;
            // fopen takes the bytes as they are, so the names are created without any decoding.
            FILE* out = std::fopen(path.constData(), "w");
            QVERIFY(out);
            std::fputs("no phrase", out);
            std::fclose(out);
        }
        // With "-0", NUL separates the names, so the name holding a newline cannot be mistaken for
        // two entries.
        const Outcome walked = runLacking(files.dir.path(), {"-0", "needle", "."});
        QCOMPARE(walked.out, QByteArray("./caf\xE9.txt") + '\0' + "./two\nlines.txt" + '\0');
        const Outcome listed =
            runLacking(files.dir.path(), {"--from", "-", "needle"}, latin1 + "\r\n");
        QCOMPARE(listed.out, latin1 + '\n');
        QCOMPARE(listed.status, 0);
    }

    // The same list, searched by the window's run and by the command line, gives the same files
    // in the same order, matching case and ignoring it.
    void listsWhatTheWindowLists() {
        FileFixture files;
        QStringList names;
        int n = 0;
        const auto add = [&](const QByteArray& bytes) {
            // Names run f000, f001 and so on.
            names << QStringLiteral("f%1").arg(n++, 3, 10, QLatin1Char('0'));
            files.write(names.last(), bytes);
        };
        // The phrase then starts three bytes before the end of the first read, so a match has to
        // join two reads.
        const QByteArray filler(FileSearcher::ReadSize - 3, 'x');
        // These are the phrase's variants in capitals, with ß and with SS, plus a mere prefix of
        // the phrase.
        for (const char* phrase : {"Grüße", "GRÜSSE", "grüße", "GRÜẞE", "Gr"}) {
            add(phrase);
            add(QByteArray("before ") + phrase + " after");
            add(utf16File(QString::fromUtf8(phrase), false));
            add(utf16File(QString::fromUtf8(phrase), true));
            add(QString::fromUtf8(phrase).toLatin1());
            add(filler + phrase); // across the boundary of two reads
        }
        add("");
        // A UTF-8 byte order mark before the phrase: 3 bytes of mark plus 7 of phrase make 10.
        add(QByteArray("\xEF\xBB\xBFGrüße", 10));
        add(QByteArray("\0\x01\xFF binary Grüße", 19));
        QStringList paths;
        for (const QString& name : std::as_const(names))
            paths << files.path(name);
        // The same paths, one per line in UTF-8, become the command's standard input.
        const QByteArray list = paths.join(QLatin1Char('\n')).toUtf8();
        for (const bool matchCase : {true, false}) {
            RecordedRun window;
            window.input.appendBatch(paths);
            window.search(QStringLiteral("grüße"), matchCase);
            // The window's run must report no failure, or the two lists would not be comparable.
            QVERIFY(window.report.shown.isEmpty());
            QStringList arguments{"--from", "-", "grüße"};
            if (!matchCase)
                arguments << "-i";
            const Outcome command = runLacking(files.dir.path(), arguments, list);
            // The command's output must equal the window's results joined by newlines, with a
            // final newline.
            QCOMPARE(command.out, (itemTexts(window.results).join('\n') + '\n').toUtf8());
            // More than five results, so both runs agree on a real list and not on an empty one.
            QVERIFY(window.results.count() > 5);
        }
    }
};

// Runs the tests with a non-graphical application object, since this file only starts processes
// and records runs.
QTEST_GUILESS_MAIN(TestLackingCommand)
#include "test_lacking_command.moc"
