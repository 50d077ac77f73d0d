// SPDX-License-Identifier: GPL-3.0-or-later
// "Add All Files In Folder" on the real window over temporary folder trees.
#include "OrdinaryUser.h"
#include "filelist/AddFolder.h"
#include "platform/PlatformError.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void put(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// Answers the next press of "Add All Files In Folder" with an extension and a folder.
void answer(FormHarness& h, const QString& extension, const QString& folder) {
    h.fakes.boxes.inputs.push_back(extension);
    h.fakes.dialogs.folderAnswers.push_back(folder);
}

const QString prompt = QStringLiteral("Enter file extension to load:\r\r(* for all files, txt for "
                                      "all txt files, doc for all doc files, etc.)");

} // namespace

class TestFolderScan : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Hidden files, '~' files, unreadable folders, unusable names and links back up the tree are
    // all left out; hidden folders and links to files are not; folders come level by level.
    void theScanAddsTheAcceptedFilesLevelByLevel() {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(::chmod(qPrintable(root), 0755) == 0);
        for (const char* file :
             {"b.txt", "a.txt", ".dot.txt", "~lock.txt", "notes.doc", "sub/c.txt", "sub/deep/d.txt",
              ".hidden/h.txt", ".hidden/.h2.txt", "locked/x.txt", "ctl\x01dir/y.txt", "why?/q.txt"})
            put(root + '/' + QString::fromUtf8(file));
        QVERIFY(::symlink("b.txt", qPrintable(root + "/link.txt")) == 0);
        QVERIFY(::symlink("..", qPrintable(root + "/sub/up")) == 0);
        QVERIFY(::symlink(".", qPrintable(root + "/self")) == 0);
        QVERIFY(::chmod(qPrintable(root + "/locked"), 0) == 0);
        FormHarness h;
        Form1& f = h.load();
        answer(h, "txt", root);
        answer(h, "txt", root + "/locked");
        {
            OrdinaryUser user;
            f.PushButton3->click();
            f.PushButton3->click();
        }
        QVERIFY(::chmod(qPrintable(root + "/locked"), 0755) == 0);
        QCOMPARE(
            itemTexts(f.ListView1->items()),
            QStringList({root + "/a.txt", root + "/b.txt", root + "/link.txt",
                         root + "/.hidden/h.txt", root + "/sub/c.txt", root + "/sub/deep/d.txt"}));
        QVERIFY(h.fakes.boxes.shown.empty());
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    void theExtensionIsUsedAsTyped_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("*") << "*" << QStringList{"a.txt", "b.doc", "c..txt", "noext",   "x.1",
                                                 "x.[1]", "y.\\q", "y.q",    "z.\u00e9"};
        QTest::newRow("txt") << "txt" << QStringList{"a.txt", "c..txt"};
        QTest::newRow(".txt") << ".txt" << QStringList{"c..txt"};
        QTest::newRow("wildcard inside") << "t?t" << QStringList{"a.txt", "c..txt"};
        // A star at the end may take nothing.
        QTest::newRow("star at the end") << "txt*" << QStringList{"a.txt", "c..txt"};
        QTest::newRow("nothing matches") << "pdf" << QStringList();
        // Only '*' and '?' are wildcards: brackets and backslashes stand for themselves.
        QTest::newRow("brackets") << "[1]" << QStringList{"x.[1]"};
        QTest::newRow("backslash") << "\\q" << QStringList{"y.\\q"};
        QTest::newRow("question mark takes one character")
            << "?" << QStringList{"x.1", "y.q", "z.\u00e9"};
    }
    void theExtensionIsUsedAsTyped() {
        QFETCH(QString, extension);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        for (const char* file :
             {"noext", "c..txt", "b.doc", "a.txt", "x.1", "x.[1]", "y.q", "y.\\q", "z.\xc3\xa9"})
            put(dir.filePath(QString::fromUtf8(file)));
        FormHarness h;
        Form1& f = h.load();
        answer(h, extension, dir.path());
        f.PushButton3->click();
        QStringList expected;
        for (const QString& n : names)
            expected << dir.filePath(n);
        QCOMPARE(itemTexts(f.ListView1->items()), expected);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // The listing the sample files share: every file of the folder in byte order, hidden and
    // '~' files included, folders, links to folders, dangling links and pipes left out.
    void getFilesListsTheFolderFilesInByteOrder() {
        QTemporaryDir dir;
        for (const char* file : {"b.txt", "B.txt", ".h.txt", "~x.txt", "c.doc", "sub/z.txt"})
            put(dir.filePath(QString::fromLatin1(file)));
        QVERIFY(::symlink("b.txt", qPrintable(dir.filePath("ln.txt"))) == 0);
        QVERIFY(::symlink("sub", qPrintable(dir.filePath("dirlink.txt"))) == 0);
        QVERIFY(::symlink("none", qPrintable(dir.filePath("dead.txt"))) == 0);
        QVERIFY(::mkfifo(qPrintable(dir.filePath("pipe.txt")), 0600) == 0);
        QCOMPARE(GetFiles(dir.path(), "*.*"),
                 QStringList({".h.txt", "B.txt", "b.txt", "c.doc", "ln.txt", "~x.txt"}));
        QCOMPARE(GetFiles(dir.path() + '/', "*.txt"),
                 QStringList({".h.txt", "B.txt", "b.txt", "ln.txt", "~x.txt"}));
        QCOMPARE(GetFiles(dir.path(), "?.txt"), QStringList({"B.txt", "b.txt"}));
        QCOMPARE(GetFiles(dir.filePath("missing"), "*.*"), QStringList());
    }

    // A folder that can be listed but not entered: its names are there, but FileExists cannot
    // look any of them up, so the scan takes none of them.
    void aFolderThatCannotBeEnteredGivesNoFiles() {
        QTemporaryDir dir;
        QVERIFY(::chmod(qPrintable(dir.path()), 0755) == 0);
        put(dir.filePath("listonly/a.txt"));
        put(dir.filePath("b.txt"));
        QVERIFY(::chmod(qPrintable(dir.filePath("listonly")), 0744) == 0);
        FormHarness h;
        Form1& f = h.load();
        answer(h, "txt", dir.path());
        {
            OrdinaryUser user;
            QVERIFY(!FileExists(dir.filePath("listonly/a.txt")));
            f.PushButton3->click();
            QCOMPARE(GetFiles(dir.filePath("listonly"), "*.*"), QStringList());
        }
        QVERIFY(::chmod(qPrintable(dir.filePath("listonly")), 0755) == 0);
        QCOMPARE(itemTexts(f.ListView1->items()), QStringList{dir.filePath("b.txt")});
    }

    void theDialogsRememberTheExtensionAndTheFolder() {
        QTemporaryDir dir;
        put(dir.filePath("a.txt"));
        FormHarness h;
        Form1& f = h.load();
        SettingsStore& settings = *h.fakes.settings;
        // Cancel in the input box: nothing stored, no browser.
        f.PushButton3->click();
        QCOMPARE(h.fakes.boxes.inputBoxes.at(0).prompt, prompt);
        QCOMPARE(h.fakes.boxes.inputBoxes.at(0).caption, QStringLiteral("Vantorel"));
        QCOMPARE(h.fakes.boxes.inputBoxes.at(0).defaultText, QStringLiteral("*"));
        QVERIFY(h.fakes.dialogs.opened.empty());
        QCOMPARE(settings.ReadSetting("Extension", "none"), QStringLiteral("none"));
        // Cancel in the browser: the extension stays stored, the folder is not.
        answer(h, "txt", QString());
        f.PushButton3->click();
        QCOMPARE(settings.ReadSetting("Extension", "none"), QStringLiteral("txt"));
        QCOMPARE(settings.ReadSetting("LastFolder", "none"), QStringLiteral("none"));
        QCOMPARE(h.fakes.dialogs.opened.at(0).title, QStringLiteral("Please select folder:"));
        QCOMPARE(h.fakes.dialogs.opened.at(0).initialFolder, QString());
        QCOMPARE(f.ListView1->items().count(), 0);
        // Both accepted: the folder is remembered and the next press opens on it.
        answer(h, "txt", dir.path());
        f.PushButton3->click();
        QCOMPARE(h.fakes.boxes.inputBoxes.at(2).defaultText, QStringLiteral("txt"));
        QCOMPARE(settings.ReadSetting("LastFolder", "none"), dir.path());
        answer(h, "txt", dir.path());
        f.PushButton3->click();
        QCOMPARE(h.fakes.dialogs.opened.at(2).initialFolder, dir.path());
        // Scanning the same folder twice adds every file twice.
        QCOMPARE(itemTexts(f.ListView1->items()),
                 QStringList({dir.filePath("a.txt"), dir.filePath("a.txt")}));
    }

    // The walk yields under the hourglass, so removals wait; a failure inside the walk is
    // reported under the walk's own location and the walk goes on.
    void theWalkYieldsUnderTheHourglassAndReportsItsFailures() {
        QTemporaryDir dir;
        put(dir.filePath("a.txt"));
        put(dir.filePath("s/b.txt"));
        FormHarness h;
        Form1& f = h.load();
        f.ListView1->items().append(QStringLiteral("kept"));
        f.ListView1->select(1);
        bool busyAtEveryYield = true;
        h.fakes.loop.onYield = [&](int n) {
            busyAtEveryYield = busyAtEveryYield && f.pointer().busy();
            f.PushButton9_Click();
            f.ListView1_DblClick();
            if (n == 1)
                throw PlatformError(PlatformError::DeviceIoError,
                                    QStringLiteral("Device I/O error"));
        };
        answer(h, "*", dir.path());
        f.PushButton3->click();
        QVERIFY(busyAtEveryYield);
        // The root, its subfolder and the kept subfolder: one yield each at the least.
        QVERIFY(h.fakes.loop.yields >= 3);
        QCOMPARE(itemTexts(f.ListView1->items()),
                 QStringList({"kept", dir.filePath("a.txt"), dir.filePath("s/b.txt")}));
        QCOMPARE(h.fakes.boxes.texts(),
                 QStringList{"Device I/O error\r\nin CorvathTitle2021/08/31.AddFolder."
                             "GetSubDirectories2016 at line 114\r\rPlease email screenshot of "
                             "this message to support@quillmark.example"});
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }
};

QTEST_MAIN(TestFolderScan)
#include "test_folder_scan.moc"
