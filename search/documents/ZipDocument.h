// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/DocumentOutcome.h"

class ByteSource;
class TextMatcher;

// Reads a zip file as the document it holds, told by its entries: OpenDocument (a `mimetype`
// entry naming an OpenDocument type: content.xml and styles.xml), Office Open XML (a
// `[Content_Types].xml` entry: the body, headers, footers, notes and comments of Word; the
// shared and inline strings and comments of Excel; the slides and notes of PowerPoint) or EPUB
// (`mimetype` application/epub+zip: its XHTML files). A zip that is none of them is Unreadable,
// as is one damaged, encrypted or expanding past the budget.
DocumentOutcome matchZipDocument(ByteSource& source, TextMatcher& matcher,
                                 const KeepReadingDocument& keepReading);
