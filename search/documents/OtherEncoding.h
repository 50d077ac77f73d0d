// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/documents/DocumentOutcome.h"

class ByteSource;
class CodePage;
class TextMatcher;

// A text file written in another encoding than the locale's. Under a UTF-8 locale, a file that
// is not valid UTF-8 is searched as decoded from the single-byte encoding detected for it;
// under a single-byte locale, a file of valid UTF-8 is searched as UTF-8. Lacks when neither
// applies. The caller has found the file to hold bytes beyond ASCII and no UTF-16 mark.
DocumentOutcome matchOtherEncoding(ByteSource& source, const CodePage& locale, TextMatcher& matcher,
                                   const KeepReadingDocument& keepReading);
