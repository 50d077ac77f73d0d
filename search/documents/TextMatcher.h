// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringView>

// Looks for a phrase in a text given piece by piece: the text of a document, or a file's bytes
// decoded from another encoding. Ignoring case, the pieces and the phrase are lower-cased by the
// one folding rule of search/CaseFolding.h. An occurrence cut between two pieces is found.
class TextMatcher {
  public:
    TextMatcher(QStringView phrase, bool matchCase);

    // True once the phrase has been found, in this piece or an earlier one.
    bool feed(QStringView piece);
    // The same for a piece of UTF-8, a sequence cut between two pieces completed by the next.
    bool feedUtf8(const char* bytes, size_t n);
    bool found() const { return found_; }

  private:
    QString needle_;
    bool matchCase_;
    QString window_; // the end of the text searched so far, then the piece
    bool found_ = false;
    QStringDecoder utf8_{QStringDecoder::Utf8};
};
