// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/TextMatcher.h"

#include "search/CaseFolding.h"

TextMatcher::TextMatcher(QStringView phrase, bool matchCase)
    : needle_(matchCase ? phrase.toString() : foldText(phrase)), matchCase_(matchCase) {}

// Each piece is appended to the window, folded unless case matters. After a miss, only the last
// needle length minus one characters are kept, so a match spanning pieces is still found: for a
// 5-character phrase, 4 are kept. Once found, pieces are ignored.
bool TextMatcher::feed(QStringView piece) {
    if (found_ || piece.isEmpty())
        return found_;
    if (matchCase_)
        window_ += piece;
    else
        window_ += foldText(piece);
    if (window_.contains(needle_)) {
        found_ = true;
        window_.clear();
        return true;
    }
    const qsizetype keep = std::min<qsizetype>(window_.size(), needle_.size() - 1);
    window_.remove(0, window_.size() - keep);
    return false;
}

bool TextMatcher::feedUtf8(const char* bytes, size_t n) {
    if (found_)
        return true;
    // utf8_ keeps its state between calls, so a sequence cut at the end of one piece is completed
    // by the start of the next.
    const QString text = utf8_.decode(QByteArrayView(bytes, static_cast<qsizetype>(n)));
    return feed(text);
}
