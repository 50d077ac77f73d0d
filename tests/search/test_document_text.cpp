// SPDX-License-Identifier: GPL-3.0-or-later
// The text a file holds as a document, a compressed file or text in another encoding: each kind
// made here, from the tools and Qt's own PDF writer, and judged by the searcher.
#include "platform/CodePage.h"
#include "search/FileSearcher.h"
#include "search/documents/FileByteSource.h"
#include "search/documents/PdfExtractor.h"
#include "search/documents/TextMatcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs the command through sh -c inside folder, so redirections and && chains work and relative
// names resolve there. It waits up to two minutes. A non-zero exit fails, with the command's
// standard error as the message, so the fixtures need zip, gzip, bzip2, xz and zstd on the path.
void run(const QString& folder, const QString& command) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    QVERIFY(p.waitForFinished(120'000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
}

// The text is split the way the rows probe it. Hello and World meet across a span, and Secret sits
// only in a style attribute. text:s with c=2 must give two spaces, &#223; gives ß, and the line
// break must put a newline before next.
const QByteArray OdfText = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"><office:body><office:text>
<text:p text:style-name="Secret">Hello <text:span text:style-name="T1">Wor</text:span>ld</text:p>
<table:table><table:table-row><table:table-cell><text:p>Cell text</text:p></table:table-cell>
</table:table-row></table:table><text:p>two<text:s text:c="2"/>spaces and Stra&#223;e<text:line-break/>next</text:p>
</office:text></office:body></office:document-content>)";
// Header words lives only in styles.xml, so the header row finds it only if this part is read as
// well as content.xml.
const QByteArray OdfStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:master-styles>
<style:master-page style:name="Standard"><style:header><text:p>Header words</text:p></style:header>
</style:master-page></office:master-styles></office:document-styles>)";

// An empty type list, placed first in each Office zip.
const QByteArray ContentTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
// Spliced between adjacent raw literals, which the compiler joins into one string.
#define W_NS R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
// Hello World is spread over three runs, and xml:space keeps the middle run's leading letters and
// space as written. w:tab and w:br stand where the rows expect a tab and a newline. instrText
// holds HIDDEN FIELD, which a row expects not to be found.
const QByteArray WordBody = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document )" W_NS R"(><w:body><w:p><w:pPr><w:pStyle w:val="Secret"/></w:pPr>
<w:r><w:t>Hel</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">lo Wor</w:t></w:r><w:r><w:t>ld</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Cell text</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>Stra&#223;e</w:t><w:tab/><w:t>tabbed</w:t><w:br/><w:t>next</w:t></w:r></w:p>
<w:p><w:r><w:instrText>HIDDEN FIELD</w:instrText></w:r></w:p></w:body></w:document>)";
// Also used as xl/comments1.xml in the spreadsheet.
const QByteArray WordHeader = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:hdr )" W_NS R"(><w:p><w:r><w:t>Header words</w:t></w:r></w:p></w:hdr>)";
#define S_NS R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
// Shared string 0 joins two runs into Hello World. Cell A1, of type s with value 0, points to it,
// and B1 holds Cell text inline.
const QByteArray SharedStrings =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst )" S_NS
    R"(><si><r><t>Hello </t></r><r><t>World</t></r></si><si><t>Stra&#223;e</t></si></sst>)";
const QByteArray Sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet )" S_NS R"(><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>
<c r="B1" t="inlineStr"><is><t>Cell text</t></is></c></row></sheetData></worksheet>)";
#define A_NS                                                                                       \
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")"
// Hello and World sit in separate runs of one paragraph. Header words is only in the notes slide.
const QByteArray Slide = R"(<?xml version="1.0" encoding="UTF-8"?>
<p:sld )" A_NS R"(><p:cSld><p:spTree><p:sp><p:txBody><a:p><a:r><a:t>Hello </a:t></a:r>
<a:r><a:t>World</a:t></a:r></a:p><a:p><a:r><a:t>Cell text Stra&#223;e</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>)";
const QByteArray Notes = R"(<?xml version="1.0" encoding="UTF-8"?>
<p:notes )" A_NS R"(><p:cSld><p:spTree><p:sp><p:txBody><a:p><a:r><a:t>Header words</a:t></a:r></a:p>
</p:txBody></p:sp></p:spTree></p:cSld></p:notes>)";

// The manifest of an OpenDocument file its office suite encrypted with a password: the parts
// stay in the zip, their bytes enciphered.
const QByteArray EncryptedManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">
<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml" manifest:size="812">
<manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="c2VjcmV0">
<manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="c2VjcmV0"/>
<manifest:key-derivation manifest:key-derivation-name="PBKDF2" manifest:key-size="16" manifest:iteration-count="1024" manifest:salt="c2VjcmV0"/>
</manifest:encryption-data></manifest:file-entry></manifest:manifest>)";

// The PDF whose second page never ends for a reader (tests/support/endless-page.pdf).
const QString EndlessPdf = QStringLiteral(VANTOREL_SOURCE_DIR "/tests/support/endless-page.pdf");

// The PDF helpers this process runs now.
int runningHelpers() {
    // Reads each /proc/<pid>/stat, skipping entries whose stat cannot be opened. The command name
    // stands in parentheses and may itself hold spaces or brackets, so the split starts two bytes
    // past the last closing one; rest[0] is then the state and rest[1] the parent pid. Linux keeps
    // only the first 15 characters of a command name, which is why the match uses the cut name.
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        // Only children of this test process count, so helpers started by other runs are ignored.
        if (line.contains("(vantorel-extrac") && rest.size() > 1 && rest[1] == self.toLatin1())
            ++count;
    }
    return count;
}

// The plain text every compressed fixture holds.
const QByteArray PlainText = "first line\nHello World\nCell text Header words Stra\xC3\x9F"
                             "e\n";

} // namespace

// initTestCase builds every fixture once under dir_, which lives as long as the test object, so
// each row only names a file.
class TestDocumentText : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Zips the parts (name, bytes) into `name`, the first stored as OpenDocument wants it.
    void zipParts(const QString& name, const QList<std::pair<QString, QByteArray>>& parts,
                  const QString& options = {}) {
        // Each part is written into a sibling folder named <name>.parts and single-quoted for the
        // shell, so a name like [Content_Types].xml is not read as a glob. The first part goes in
        // alone with -0, stored uncompressed, and the rest are deflated after it. Options such as
        // -P secret reach both zip commands, and -X leaves out extra file attributes.
        const QString folder = path(name + QStringLiteral(".parts"));
        QStringList names;
        for (const auto& [part, bytes] : parts) {
            writeFile(folder + u'/' + part, bytes);
            names << u'\'' + part + u'\'';
        }
        const QString target = path(name);
        run(folder, QStringLiteral("zip -X -q -0 %1 '%2' %4 && zip -X -q -r %1 %3 %4")
                        .arg(u'\'' + target + u'\'', parts.first().first, names.mid(1).join(u' '),
                             options));
    }

    // Draws one line on each of two pages at point size 20. The painter is declared after the
    // writer, so it is destroyed first and ends painting before the writer closes the file.
    void writePdf(const QString& name) {
        QPdfWriter writer(path(name));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(20);
        painter.setFont(font);
        painter.drawText(200, 400, QStringLiteral("Cell text Header words"));
        writer.newPage();
        painter.drawText(200, 400, QStringLiteral("Hello World Straße"));
    }

  private Q_SLOTS:
    // Builds every file the rows name. The zip, compression and qpdf tools all run here through
    // sh.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        zipParts(QStringLiteral("text.odt"),
                 {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                  {QStringLiteral("content.xml"), OdfText},
                  {QStringLiteral("styles.xml"), OdfStyles}});
        zipParts(QStringLiteral("word.docx"),
                 {{QStringLiteral("[Content_Types].xml"), ContentTypes},
                  {QStringLiteral("word/document.xml"), WordBody},
                  {QStringLiteral("word/header1.xml"), WordHeader}});
        zipParts(QStringLiteral("sheet.xlsx"),
                 {{QStringLiteral("[Content_Types].xml"), ContentTypes},
                  {QStringLiteral("xl/sharedStrings.xml"), SharedStrings},
                  {QStringLiteral("xl/worksheets/sheet1.xml"), Sheet + "<!-- Header words -->"},
                  {QStringLiteral("xl/comments1.xml"), WordHeader}});
        zipParts(QStringLiteral("slides.pptx"),
                 {{QStringLiteral("[Content_Types].xml"), ContentTypes},
                  {QStringLiteral("ppt/slides/slide1.xml"), Slide},
                  {QStringLiteral("ppt/notesSlides/notesSlide1.xml"), Notes}});
        zipParts(QStringLiteral("locked.docx"),
                 {{QStringLiteral("[Content_Types].xml"), ContentTypes},
                  {QStringLiteral("word/document.xml"), WordBody},
                  {QStringLiteral("word/header1.xml"), WordHeader}},
                 QStringLiteral("-P secret"));
        // What an office suite's password leaves: the kind still named, the content enciphered.
        QByteArray enciphered(812, Qt::Uninitialized);
        // A fixed seed makes the 812 enciphered bytes the same on every run; 812 also matches the
        // size the manifest states for content.xml.
        QRandomGenerator noise(22);
        for (char& c : enciphered)
            c = static_cast<char>(noise.bounded(256));
        // Only mimetype and the manifest are readable. content.xml is noise, so its row expects
        // Hello World not to be found.
        zipParts(QStringLiteral("locked.odt"),
                 {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                  {QStringLiteral("META-INF/manifest.xml"), EncryptedManifest},
                  {QStringLiteral("content.xml"), enciphered}});
        writePdf(QStringLiteral("pages.pdf"));
        // A PDF that opens only with its password, made from the one above where qpdf is
        // installed (the row that judges it says so where not).
        if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
            run(dir_.path(),
                QStringLiteral("qpdf --encrypt secret owner 256 -- pages.pdf locked.pdf"));
        // plain.txt feeds all four compressors. word.docx.gz wraps a whole zip document in gzip,
        // and its rows expect the document's text to be found through the decompression.
        writeFile(path(QStringLiteral("plain.txt")), PlainText);
        run(dir_.path(),
            QStringLiteral("gzip -c plain.txt > text.gz && bzip2 -c plain.txt > "
                           "text.bz2 && xz -c plain.txt > text.xz && zstd -q -c "
                           "plain.txt > text.zst && gzip -c word.docx > word.docx.gz"));
        // Damaged: cut short, or scrambled where the phrase's text is.
        QFile docx(path(QStringLiteral("word.docx")));
        QVERIFY(docx.open(QIODevice::ReadOnly));
        writeFile(path(QStringLiteral("cut.docx")), docx.readAll().left(300));
        QFile pdf(path(QStringLiteral("pages.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        writeFile(path(QStringLiteral("cut.pdf")), pdf.readAll().left(200));
        QByteArray lines;
        // Twenty thousand lines put Hello World far from the start. i * 7919 % 10007 keeps each
        // number below 10007 and varies it from line to line.
        for (int i = 0; i < 20000; ++i)
            lines += "line " + QByteArray::number(i * 7919 % 10007) + '\n';
        writeFile(path(QStringLiteral("long.txt")), lines + "Hello World\n");
        // long.txt is removed once compressed, so only the damaged copies hold it.
        run(dir_.path(), QStringLiteral("gzip -c long.txt > damaged.gz && xz -c long.txt > "
                                        "damaged.xz && rm long.txt"));
        // XORs 64 bytes starting a third of the way into the compressed stream, then writes the
        // same length back over the file.
        for (const char* name : {"damaged.xz"}) {
            QFile f(path(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
            f.seek(0);
            f.write(bytes);
        }
        // Cuts damaged.gz to two thirds of its size, so the stream ends early. Its row expects the
        // last line, Hello World, not to be found.
        QFile gz(path(QStringLiteral("damaged.gz")));
        QVERIFY(gz.open(QIODevice::ReadWrite));
        QVERIFY(gz.resize(gz.size() * 2 / 3));
        // Over the limits: 300 MiB of zeros before the phrase, compressed into kilobytes.
        run(dir_.path(), QStringLiteral("{ head -c 314572800 /dev/zero; echo 'Hello World'; } | "
                                        "gzip -c > bomb.gz"));
        // Text in another encoding than the locale's.
        writeFile(path(QStringLiteral("latin1.txt")), "Die Stra\xDF"
                                                      "e ist lang.\n");
        // latin1.txt above holds ß as the single byte DF, which is not valid UTF-8. This file
        // holds Cyrillic as UTF-8, and its rows read it under CP1251 as well.
        writeFile(path(QStringLiteral("cyrillic-utf8.txt")),
                  QStringLiteral("Скажи привет соседу.\n").toUtf8());
    }

    // A row gives the file, the phrase, whether case must match, the code page for plain text, and
    // whether the searcher should report the phrase.
    void judgesTheTextAFileHolds_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<bool>("contains");
        const QByteArray utf8 = "UTF-8";
        // Each of the ten files holds the same words and gets the same eight rows. hello world
        // with case matched must fail. STRASSE ignoring case must fail because ß does not fold to
        // SS, while straße ignoring case must match the Straße the files hold.
        for (const char* file : {"text.odt", "word.docx", "sheet.xlsx", "slides.pptx", "pages.pdf",
                                 "text.gz", "text.bz2", "text.xz", "text.zst", "word.docx.gz"}) {
            const QString f = QString::fromLatin1(file);
            QTest::addRow("%s: split across runs", file)
                << f << "Hello World" << true << utf8 << true;
            QTest::addRow("%s: ignoring case", file) << f << "hello world" << false << utf8 << true;
            QTest::addRow("%s: exact case differs", file)
                << f << "hello world" << true << utf8 << false;
            QTest::addRow("%s: table cell", file) << f << "Cell text" << true << utf8 << true;
            QTest::addRow("%s: header, notes or first page", file)
                << f << "Header words" << true << utf8 << true;
            QTest::addRow("%s: character reference", file)
                << f << "STRASSE" << false << utf8 << false;
            QTest::addRow("%s: character reference", file)
                << f << "straße" << false << utf8 << true;
            QTest::addRow("%s: lacks", file) << f << "Goodbye" << false << utf8 << false;
        }
        // Only these two fixtures carry a style name, markup text and a line-break element.
        for (const char* file : {"text.odt", "word.docx"}) {
            const QString f = QString::fromLatin1(file);
            QTest::addRow("%s: style name is no text", file)
                << f << "Secret" << true << utf8 << false;
            QTest::addRow("%s: markup is no text", file) << f << "text:p" << false << utf8 << false;
            QTest::addRow("%s: line break", file) << f << "\nnext" << true << utf8 << true;
        }
        QTest::newRow("odt: spaces element") << "text.odt"
                                             << "two  spaces" << true << utf8 << true;
        QTest::newRow("docx: tab element") << "word.docx"
                                           << "e\ttabbed" << true << utf8 << true;
        QTest::newRow("docx: field codes are no text") << "word.docx"
                                                       << "HIDDEN" << true << utf8 << false;
        // Judged by their bytes alone.
        for (const char* file : {"locked.docx", "locked.odt", "locked.pdf", "cut.docx", "cut.pdf",
                                 "damaged.gz", "damaged.xz", "bomb.gz"})
            QTest::addRow("%s: by its bytes", file)
                << QString::fromLatin1(file) << "Hello World" << true << utf8 << false;
        // The mimetype part of text.odt is stored uncompressed, so the zip's raw bytes alone hold
        // this phrase.
        QTest::newRow("zip entry stored: its bytes hold it")
            << "text.odt"
            << "application/vnd.oasis" << true << utf8 << true;
        // Other encodings.
        QTest::newRow("Latin-1 under UTF-8") << "latin1.txt"
                                             << "Straße" << true << utf8 << true;
        // STRASSE fails because ß does not fold to SS. The next row still finds die straße: D
        // folds to d, and the lone byte is found as ß under UTF-8, as the row before shows.
        QTest::newRow("Latin-1 under UTF-8, ignoring case") << "latin1.txt"
                                                            << "STRASSE" << false << utf8 << false;
        QTest::newRow("Latin-1 under UTF-8, case") << "latin1.txt"
                                                   << "die straße" << false << utf8 << true;
        // The file is UTF-8 while the code page is CP1251. The phrase is found exactly, and in
        // capitals when case is ignored.
        QTest::newRow("UTF-8 under CP1251") << "cyrillic-utf8.txt"
                                            << "привет" << true << QByteArray("CP1251") << true;
        QTest::newRow("UTF-8 under CP1251, ignoring case")
            << "cyrillic-utf8.txt"
            << "ПРИВЕТ" << false << QByteArray("CP1251") << true;
        // пока is absent from the text.
        QTest::newRow("UTF-8 under UTF-8 lacks") << "cyrillic-utf8.txt"
                                                 << "пока" << false << utf8 << false;
    }

    // locked.pdf exists only where qpdf ran in initTestCase. Without it the row is skipped, not
    // failed.
    void judgesTheTextAFileHolds() {
        QFETCH(QString, file);
        QFETCH(QString, phrase);
        QFETCH(bool, matchCase);
        QFETCH(QByteArray, codePage);
        QFETCH(bool, contains);
        if (file == u"locked.pdf" && !QFile::exists(path(file)))
            QSKIP("qpdf is not installed (scripts/install-deps.sh installs it): no encrypted PDF "
                  "to judge");
        // Each row gets a fresh searcher that reads plain text by the row's code page.
        FileSearcher searcher(CodePage::named(codePage));
        QCOMPARE(searcher.contains(path(file), phrase, matchCase), contains);
    }

    // A helper that cannot start or dies on the document leaves it to its bytes.
    void aHelperThatFailsLeavesTheBytes() {
        // One path cannot start, and /bin/true exits at once without writing anything. Both must
        // give Unreadable, and nullptr passes no stop check.
        for (const QString& helper :
             {QStringLiteral("/nonexistent/helper"), QStringLiteral("/bin/true")}) {
            PdfExtractor extractor(helper);
            ReadableFile file(path(QStringLiteral("pages.pdf")));
            FileByteSource source(file);
            TextMatcher matcher(u"Hello", true);
            QCOMPARE(extractor.match(source, matcher, nullptr), DocumentOutcome::Unreadable);
        }
    }

    // A page that never ends costs the bound of one page: the helper is killed and the file
    // judged by its bytes, the next document gets a new helper, and the pages before the endless
    // one count.
    void aPageThatNeverEndsIsAbandoned() {
        using namespace std::chrono_literals;
        // The real helper, expected next to the test executable.
        const QString helper =
            QCoreApplication::applicationDirPath() + QStringLiteral("/vantorel-extract");
        // Long enough for a new helper to start and read the first page on a loaded machine.
        const auto bound = 4s;
        // The lambda holds the extractor by reference, so one extractor serves all three calls.
        // The later calls therefore show that a new helper starts after the old one was killed.
        PdfExtractor extractor(helper, bound);
        const auto match = [&](const QString& file, const char16_t* phrase) {
            ReadableFile f(file);
            FileByteSource source(f);
            TextMatcher matcher(phrase, true);
            return extractor.match(source, matcher, nullptr);
        };
        QElapsedTimer clock;
        clock.start();
        // The endless file holds no needle. The call must return Unreadable no earlier than the
        // four-second bound and leave no helper among this process's children.
        QCOMPARE(match(EndlessPdf, u"needle"), DocumentOutcome::Unreadable);
        QVERIFY2(clock.elapsed() >= std::chrono::milliseconds(bound).count(),
                 "the helper gave up before the page's bound");
        QCOMPARE(runningHelpers(), 0);
        // pages.pdf works again with a fresh helper. In the endless file, Hello World must be
        // found on a page before the endless one.
        QCOMPARE(match(path(QStringLiteral("pages.pdf")), u"Hello World"), DocumentOutcome::Found);
        QCOMPARE(match(EndlessPdf, u"Hello World"), DocumentOutcome::Found);
        QCOMPARE(runningHelpers(), 0);
    }

    // A worker told to stop leaves the helper at once.
    void stopAbandonsTheHelper() {
        // A helper that starts and then sleeps 60 seconds without writing anything. Owner read and
        // execute permission is enough to run it.
        const QString silent = path(QStringLiteral("silent-helper"));
        writeFile(silent, "#!/bin/sh\nexec sleep 60\n");
        QVERIFY(QFile::setPermissions(silent, QFile::ReadOwner | QFile::ExeOwner));
        PdfExtractor extractor(silent);
        ReadableFile file(path(QStringLiteral("pages.pdf")));
        FileByteSource source(file);
        TextMatcher matcher(u"Hello", true);
        // The stop check answers true on its first two calls and false on the third, since ++asked
        // gives 1, 2 and then 3 against < 3. Abandoned is expected after that answer.
        int asked = 0;
        QCOMPARE(extractor.match(source, matcher, [&] { return ++asked < 3; }),
                 DocumentOutcome::Abandoned);
    }
};

// The GUI application is created before the test object, because writePdf draws text with
// QPainter.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TestDocumentText test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_document_text.moc"
