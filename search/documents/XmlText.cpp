// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/XmlText.h"

#include "search/documents/TextMatcher.h"

#include <QString>
#include <QXmlStreamReader>

namespace {

// Text gathers here and goes to the matcher in pieces of this many characters or more.
constexpr qsizetype PieceSize = 64 * 1024;

bool isOneOf(QStringView name, std::initializer_list<const char16_t*> names) {
    for (const char16_t* n : names)
        if (name == QStringView(n))
            return true;
    return false;
}

// What the dialect makes of an element: text it stands for when it starts and when it ends,
// and whether character data inside it is text.
struct ElementText {
    QString atStart;
    QString atEnd;
    bool holdsText = false;
    bool hidesText = false; // nothing inside it is text (a script, a document's head)
};

ElementText startsWith(QString text) {
    ElementText e;
    e.atStart = std::move(text);
    return e;
}
ElementText endsWith(QString text) {
    ElementText e;
    e.atEnd = std::move(text);
    return e;
}
ElementText holdingText(bool holds, QString atEnd = {}) {
    ElementText e;
    e.atEnd = std::move(atEnd);
    e.holdsText = holds;
    e.hidesText = !holds;
    return e;
}

ElementText odfElement(const QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    if (isOneOf(name, {u"p", u"h"}))
        return holdingText(true, QStringLiteral("\n"));
    if (name == u"tab")
        return startsWith(QStringLiteral("\t"));
    if (name == u"line-break")
        return startsWith(QStringLiteral("\n"));
    if (name == u"s") {
        bool ok = false;
        const int count =
            xml.attributes()
                .value(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
                       QStringLiteral("c"))
                .toInt(&ok);
        return startsWith(QString(ok && count > 0 ? std::min(count, 1024) : 1, u' '));
    }
    if (isOneOf(name, {u"table-cell", u"page", u"list-item"}))
        return endsWith(QStringLiteral("\n"));
    return {};
}

ElementText ooxmlElement(const QXmlStreamReader& xml, QStringView parent) {
    const QStringView name = xml.name();
    if (name == u"t")
        return holdingText(true);
    if (name == u"tab")
        return startsWith(parent == u"tabs" ? QString() : QStringLiteral("\t"));
    if (isOneOf(name, {u"br", u"cr"}))
        return startsWith(QStringLiteral("\n"));
    if (isOneOf(name, {u"p", u"tc", u"si", u"c", u"sld", u"notes", u"comment"}))
        return endsWith(QStringLiteral("\n"));
    // Phonetic guides of East Asian sheets repeat text the cell shows.
    if (name == u"rPh")
        return holdingText(false);
    return {};
}

ElementText xhtmlElement(const QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    if (isOneOf(name, {u"head", u"script", u"style"}))
        return holdingText(false);
    if (name == u"body")
        return holdingText(true);
    if (name == u"br")
        return startsWith(QStringLiteral("\n"));
    if (isOneOf(name, {u"p", u"div", u"li", u"td", u"th", u"tr", u"h1", u"h2", u"h3", u"h4", u"h5",
                       u"h6", u"blockquote", u"pre", u"section", u"dt", u"dd"}))
        return endsWith(QStringLiteral("\n"));
    return {};
}

} // namespace

XmlTextOutcome matchXmlText(const QByteArray& bytes, XmlDialect dialect, TextMatcher& matcher) {
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(true);
    // Entities a document declares itself are refused (below); these few are a second guard.
    xml.setEntityExpansionLimit(64);
    struct Open {
        QString name;
        QString atEnd;
        bool text;
        bool hidden;
    };
    std::vector<Open> open;
    QString text;
    const auto flush = [&] {
        const bool found = matcher.feed(text);
        text.clear();
        return found;
    };
    const auto inText = [&] { return !open.empty() && open.back().text && !open.back().hidden; };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty())
                return XmlTextOutcome::Unreadable;
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView parent = open.empty() ? QStringView() : QStringView(open.back().name);
            ElementText e = dialect == XmlDialect::OpenDocument    ? odfElement(xml)
                            : dialect == XmlDialect::OfficeOpenXml ? ooxmlElement(xml, parent)
                                                                   : xhtmlElement(xml);
            const bool outerText = inText();
            const bool hidden = e.hidesText || (!open.empty() && open.back().hidden);
            // In OpenDocument every element inside a paragraph (a span, a link) holds text; in
            // the others only those the dialect names, and what lies inside them.
            const bool holds = e.holdsText || outerText;
            if (!hidden && (holds || dialect != XmlDialect::Xhtml || outerText))
                text += e.atStart;
            open.push_back({xml.name().toString(), std::move(e.atEnd), holds, hidden});
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                if (!open.back().hidden)
                    text += open.back().atEnd;
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (inText())
                text += xml.text();
            break;
        case QXmlStreamReader::EntityReference:
            // An XHTML file that names a DTD may use its entities; the space is the one of note.
            if (inText() && xml.name() == u"nbsp")
                text += QChar(0xA0);
            break;
        default:
            break;
        }
        if (text.size() >= PieceSize && flush())
            return XmlTextOutcome::Found;
    }
    if (xml.hasError())
        return XmlTextOutcome::Unreadable;
    return flush() ? XmlTextOutcome::Found : XmlTextOutcome::Lacks;
}
