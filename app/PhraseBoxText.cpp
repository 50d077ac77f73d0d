// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PhraseBoxText.h"

#include "platform/TextBox.h"

#include <QTextDocument>

PhraseBoxText::PhraseBoxText(TextBox& box) : box_(box) {
    // The box tells of every change to its document's text, however it is made: typed, set,
    // cleared, or edited through a cursor on the document. The box is the context: the
    // connection cannot outlive it.
    changed_ =
        QObject::connect(&box_, &QPlainTextEdit::textChanged, &box_, [this] { stale_ = true; });
}

PhraseBoxText::~PhraseBoxText() {
    QObject::disconnect(changed_);
}

const QString& PhraseBoxText::text() {
    QTextDocument* const document = box_.document();
    if (stale_ || document != document_.data()) {
        text_ = box_.text();
        document_ = document;
        stale_ = false;
    }
    return text_;
}
