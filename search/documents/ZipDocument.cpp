// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/ZipDocument.h"

#include "search/documents/ArchiveInput.h"
#include "search/documents/ExpansionBudget.h"
#include "search/documents/TextMatcher.h"
#include "search/documents/XmlText.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <archive_entry.h>
#include <optional>

namespace {

// Other stands for any zip that matches none of the three document formats.
enum class ZipKind { Other, OpenDocument, OfficeOpenXml, Epub };

// Seekable reading uses the zip's central directory; streamable reading walks the local headers in
// order, for a source that cannot seek.
void configureZip(archive* a, bool seekable) {
    if (seekable)
        archive_read_support_format_zip_seekable(a);
    else
        archive_read_support_format_zip_streamable(a);
}

// Reads the current entry whole, within the budget; none when it cannot.
std::optional<QByteArray> readEntry(archive* a, archive_entry* entry, const ArchiveInput& input,
                                    ExpansionBudget& budget,
                                    const KeepReadingDocument& keepReading) {
    // An encrypted entry has no readable text, so its reading fails at once.
    if (archive_entry_is_encrypted(entry))
        return std::nullopt;
    QByteArray data;
    char piece[64 * 1024];
    for (;;) {
        // archive_read_data returns a negative value on error and 0 at the end of the entry.
        const la_ssize_t n = archive_read_data(a, piece, sizeof piece);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return data;
        // Each decompressed piece is charged to the budget along with the count of archive bytes
        // read so far; a refusal ends the read.
        if (!budget.spend(static_cast<uint64_t>(n), input.bytesRead()))
            return std::nullopt;
        if (keepReading && !keepReading())
            return std::nullopt;
        data.append(piece, n);
    }
}

ZipKind kindOfMimetype(const QByteArray& type) {
    // Trimming lets a mimetype entry with a trailing line feed still match.
    const QByteArray t = type.trimmed();
    if (t.startsWith("application/vnd.oasis.opendocument."))
        return ZipKind::OpenDocument;
    if (t == "application/epub+zip")
        return ZipKind::Epub;
    return ZipKind::Other;
}

std::optional<XmlDialect> partDialect(ZipKind kind, const QString& name) {
    // Compiled once. header and footer accept any count of digits, including none, but slides and
    // notes slides need at least one.
    static const QRegularExpression officeParts(QStringLiteral(
        R"(^(word/(document|footnotes|endnotes|comments|header\d*|footer\d*)|xl/sharedStrings|)"
        R"(xl/worksheets/sheet\d*|xl/comments\d*|ppt/slides/slide\d+|)"
        R"(ppt/notesSlides/notesSlide\d+)\.xml$)"));
    switch (kind) {
    case ZipKind::OpenDocument:
        if (name == u"content.xml" || name == u"styles.xml")
            return XmlDialect::OpenDocument;
        break;
    case ZipKind::OfficeOpenXml:
        if (officeParts.match(name).hasMatch())
            return XmlDialect::OfficeOpenXml;
        break;
    case ZipKind::Epub:
        if (name.endsWith(u".xhtml") || name.endsWith(u".html") || name.endsWith(u".htm"))
            return XmlDialect::Xhtml;
        break;
    case ZipKind::Other:
        break;
    }
    return std::nullopt;
}

} // namespace

DocumentOutcome matchZipDocument(ByteSource& source, TextMatcher& matcher,
                                 const KeepReadingDocument& keepReading) {
    // A zero seek from the current position fails on a source that cannot seek, which selects
    // streamable reading.
    const bool seekable = source.seek(0, SEEK_CUR) >= 0;
    ArchiveInput input(source);
    ExpansionBudget budget;
    // Each call opens the archive again from its start; the kind is found in one pass and the text
    // read in a second.
    const auto open = [&] {
        return input.open([&](archive* a) { configureZip(a, seekable); }, seekable);
    };

    // First the kind, from the entries' names and the `mimetype` entry.
    ZipKind kind = ZipKind::Other;
    {
        ArchiveInput::Archive a = open();
        if (!a)
            return DocumentOutcome::Unreadable;
        archive_entry* entry = nullptr;
        int status;
        // The first pass stops at the first of the two telling names. [Content_Types].xml marks an
        // Office file without being read.
        while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
            const QString name = QString::fromUtf8(archive_entry_pathname(entry));
            if (name == u"[Content_Types].xml") {
                kind = ZipKind::OfficeOpenXml;
                break;
            }
            if (name == u"mimetype") {
                const std::optional<QByteArray> type =
                    readEntry(a.get(), entry, input, budget, keepReading);
                // A mimetype entry of 256 bytes or more, or one that could not be read, leaves the
                // kind as Other.
                if (type && type->size() < 256)
                    kind = kindOfMimetype(*type);
                break;
            }
            if (keepReading && !keepReading())
                return DocumentOutcome::Abandoned;
        }
        // Only a fatal status makes the file Unreadable here; any other ending falls through to
        // the kind check.
        if (status == ARCHIVE_FATAL)
            return DocumentOutcome::Unreadable;
    }
    // A zip that is none of the three document formats is Unreadable.
    if (kind == ZipKind::Other)
        return DocumentOutcome::Unreadable;

    // Then the text of its parts, in the order the zip holds them.
    ArchiveInput::Archive a = open();
    if (!a)
        return DocumentOutcome::Unreadable;
    archive_entry* entry = nullptr;
    int status;
    bool first = true;
    // Entries that are not text parts are skipped without their data being read.
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
        if (keepReading && !keepReading())
            return DocumentOutcome::Abandoned;
        const std::optional<XmlDialect> dialect =
            partDialect(kind, QString::fromUtf8(archive_entry_pathname(entry)));
        if (!dialect)
            continue;
        // A failed read is Abandoned only when the caller has asked to stop; a damaged, encrypted
        // or over-budget part is Unreadable.
        const std::optional<QByteArray> xml = readEntry(a.get(), entry, input, budget, keepReading);
        if (!xml)
            return keepReading && !keepReading() ? DocumentOutcome::Abandoned
                                                 : DocumentOutcome::Unreadable;
        // Each part is text of its own.
        if (!first && matcher.feed(u"\n"))
            return DocumentOutcome::Found;
        // From the second part on, a line feed goes first, so the end of one part and the start of
        // the next never join into one word.
        first = false;
        switch (matchXmlText(*xml, *dialect, matcher)) {
        case XmlTextOutcome::Found:
            return DocumentOutcome::Found;
        case XmlTextOutcome::Unreadable:
            return DocumentOutcome::Unreadable;
        case XmlTextOutcome::Lacks:
            break;
        }
    }
    // Only ARCHIVE_EOF means every entry was read without finding the phrase; any other status is
    // Unreadable.
    return status == ARCHIVE_EOF ? DocumentOutcome::Lacks : DocumentOutcome::Unreadable;
}
