// SPDX-License-Identifier: GPL-3.0-or-later
// File names are bytes: names that are not text in the locale's code page are found, searched,
// saved and copied like any other, through every way a path enters the program.
#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Names in byte order: not UTF-8, Latin-1, plain, UTF-8.
const QByteArray Names[] = {QByteArray("bad\xff.txt"), QByteArray("lat1\xe9.txt"),
                            QByteArray("plain.txt"), QByteArray("utf8\xc3\xa9.txt")};

// A folder whose files are named by their bytes.
struct ByteNamedFiles {
    QTemporaryDir dir;
    QByteArray root = QFile::encodeName(dir.path());

    ByteNamedFiles() {
        for (const QByteArray& name : Names)
            put(name, "nothing to find here\n");
    }
    // QTemporaryDir removes only the files it can name as text, so the folder's files go by
    // their bytes first.
    ~ByteNamedFiles() {
        DIR* folder = ::opendir(root.constData());
        if (!folder)
            return;
        while (const dirent* entry = ::readdir(folder))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::closedir(folder);
    }
    ByteNamedFiles(const ByteNamedFiles&) = delete;
    ByteNamedFiles& operator=(const ByteNamedFiles&) = delete;
    QByteArray path(const QByteArray& name) const { return root + '/' + name; }
    void put(const QByteArray& name, const QByteArray& content) const {
        const int fd = ::open(path(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), content.size()), ssize_t(content.size()));
        ::close(fd);
    }
    QStringList texts() const {
        QStringList out;
        for (const QByteArray& name : Names)
            out << pathFromNative(path(name));
        return out;
    }
};

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFileNames : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Decoding keeps every byte: what does not decode comes back as the same byte.
    void namesGoBackToTheirBytes_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8, valid") << QByteArray("UTF-8") << QByteArray("/d/\xc3\xa9.txt")
                                      << QStringLiteral("/d/\u00e9.txt");
        QTest::newRow("UTF-8, lone byte")
            << QByteArray("UTF-8") << QByteArray("/d/\xe9.txt") << QStringLiteral("/d/\ufffd.txt");
        QTest::newRow("UTF-8, cut sequence")
            << QByteArray("UTF-8") << QByteArray("a\xe2\x82") << QStringLiteral("a\ufffd\ufffd");
        QTest::newRow("UTF-8, encoded surrogate")
            << QByteArray("UTF-8") << QByteArray("\xed\xb2\x80")
            << QStringLiteral("\ufffd\ufffd\ufffd");
        QTest::newRow("UTF-8, four bytes") << QByteArray("UTF-8") << QByteArray("\xf0\x90\x90\xb7")
                                           << QStringLiteral("\U00010437");
        // The second half of U+104A8 falls in the range that carries raw bytes.
        QTest::newRow("UTF-8, pair beside raw bytes")
            << QByteArray("UTF-8")
            << QByteArray("a\xed\xa0\x80\xf0\x90\x92\xa8"
                          "e")
            << QStringLiteral("a\ufffd\ufffd\ufffd\U000104A8e");
        QTest::newRow("Latin-1") << QByteArray("ISO-8859-1") << QByteArray("/d/\xe9\xff.txt")
                                 << QStringLiteral("/d/\u00e9\u00ff.txt");
    }
    void namesGoBackToTheirBytes() {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const CodePage page = CodePage::named(codePage);
        const QString text = page.decodeName(bytes);
        QCOMPARE(page.encodeName(text), bytes);
        QCOMPARE(withReplacementMarks(text), shown);
    }

    // Every source, the search, the saved file and the clipboard, in a UTF-8 and a Latin-1
    // locale.
    // The names as the user reads them, written out: a byte that is no text shows as the mark.
    void namesSurviveEverySource_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("shown");
        const QStringList utf8{u"bad\ufffd.txt"_qs, u"lat1\ufffd.txt"_qs, u"plain.txt"_qs,
                               u"utf8\u00e9.txt"_qs};
        const QStringList latin1{u"bad\u00ff.txt"_qs, u"lat1\u00e9.txt"_qs, u"plain.txt"_qs,
                                 u"utf8\u00c3\u00a9.txt"_qs};
        for (const char* page : {"UTF-8", "ISO-8859-1"})
            for (const char* source : {"folder scan", "list file", "drop"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(page, source)))
                    << QByteArray(page) << QString::fromLatin1(source)
                    << (QByteArray(page) == "UTF-8" ? utf8 : latin1);
    }
    void namesSurviveEverySource() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, source);
        QFETCH(QStringList, shown);
        FormHarness h(codePage);
        Form1& f = h.load();
        ByteNamedFiles files;
        if (source == QStringLiteral("folder scan")) {
            h.fakes.boxes.inputs.push_back(QStringLiteral("txt"));
            h.fakes.dialogs.folderAnswers.push_back(pathFromNative(files.root));
            f.PushButton3->click();
        } else if (source == QStringLiteral("list file")) {
            QByteArray list;
            for (const QByteArray& name : Names)
                list += files.path(name) + '\n';
            files.put("list.lst", list);
            h.fakes.dialogs.openAnswers.push_back({pathFromNative(files.path("list.lst"))});
            f.PushButton8->click();
        } else {
            QList<QUrl> urls;
            for (const QByteArray& name : Names)
                urls << QUrl::fromEncoded("file://" + files.path(name).toPercentEncoding("/"));
            QMimeData mime;
            mime.setUrls(urls);
            f.ListView1_OLEDragDrop(DropData(&mime));
        }
        QCOMPARE(itemTexts(f.ListView1->items()), files.texts());
        QStringList shownPaths;
        for (const QString& name : shown)
            shownPaths << QString::fromLatin1(files.root) + QLatin1Char('/') + name;
        QCoreApplication::processEvents(); // the list hands its new rows to the view
        QStringList listed;
        for (int row = 0; row < f.ListView1->items().rowCount(); ++row)
            listed << f.ListView1->items().index(row, 0).data().toString();
        QCOMPARE(listed, shownPaths);

        f.Text1->setPlainText(QStringLiteral("needle"));
        f.PushButton1->click();
        QCOMPARE(h.fakes.boxes.texts().filter(QStringLiteral("at line")), QStringList());
        QCOMPARE(itemTexts(f.ListView2->items()), files.texts());

        const QString saved = QDir(h.fakes.programFolder()).filePath(QStringLiteral("saved.txt"));
        h.fakes.dialogs.saveAnswers.push_back(saved);
        f.PushButton2->click();
        QByteArray expected;
        for (const QByteArray& name : Names)
            expected += files.path(name) + "\n";
        QCOMPARE(contentOf(saved), expected);

        f.PushButton4->click();
        QCOMPARE(h.fakes.clipboard.text, shownPaths.join(QStringLiteral("\n")) + "\n");
    }

    // An entry holding a NUL names no file: it is reported and not judged, never cut short at
    // the NUL and taken for the file before it.
    void anEntryHoldingNulNamesNoFile() {
        FormHarness h;
        Form1& f = h.load();
        ByteNamedFiles files;
        const QString plain = pathFromNative(files.path("plain.txt"));
        f.ListView1->items().appendBatch(
            {plain + QChar(u'\0') + QStringLiteral(".secret.txt"), plain});
        QVERIFY(!PathExists(f.ListView1->items().text(1)));
        QVERIFY(!FileExists(f.ListView1->items().text(1)));
        f.Text1->setPlainText(QStringLiteral("needle"));
        f.PushButton1->click();
        const QStringList reports = h.fakes.boxes.texts().filter(QStringLiteral("at line"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith(QStringLiteral("Bad file name or number\r\n")));
        QVERIFY(reports[0].contains(QStringLiteral("PushButton1_Click at line 130")));
        QCOMPARE(itemTexts(f.ListView2->items()), QStringList{plain});
    }
};

QTEST_MAIN(TestFileNames)
#include "test_file_names.moc"
