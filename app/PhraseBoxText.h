// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

class TextBox;
class QTextDocument;

// The text of the phrase box as it stands now, for a run that asks for it before every file.
// Reading a text box builds its text anew from the document each time; this keeps the last
// text and reads the box again only after its text has changed, or its document was replaced.
class PhraseBoxText {
  public:
    explicit PhraseBoxText(TextBox& box);
    ~PhraseBoxText();
    PhraseBoxText(const PhraseBoxText&) = delete;
    PhraseBoxText& operator=(const PhraseBoxText&) = delete;

    const QString& text();

  private:
    TextBox& box_;
    QMetaObject::Connection changed_;
    QPointer<QTextDocument> document_; // the document the text was read from
    bool stale_ = true;
    QString text_;
};
