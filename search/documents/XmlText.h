// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class TextMatcher;

// The text of one XML part of a document as its application shows it: runs joined with nothing
// between them, a line feed for each paragraph, table cell, line break and slide, a tab for a
// tab element, OpenDocument's <text:s> as its count of spaces, references decoded; no markup,
// attribute values or style names.
enum class XmlDialect {
    OpenDocument,  // content.xml, styles.xml
    OfficeOpenXml, // the parts of Word, Excel and PowerPoint files
    Xhtml,         // an EPUB's content files
};

enum class XmlTextOutcome { Found, Lacks, Unreadable };

// Hands the part's text to `matcher`, stopping at the phrase. Unreadable: the XML is damaged or
// declares entities of its own (nothing of a DTD is fetched or expanded).
XmlTextOutcome matchXmlText(const QByteArray& xml, XmlDialect dialect, TextMatcher& matcher);
