// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace {

// The block format property of a block that continues the line of the block before it.
constexpr int ContinuesLine = QTextFormat::UserProperty + 1;

bool continuesLine(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().boolProperty(ContinuesLine);
}

// The characters that the document turns into a break between blocks.
bool breaksBlock(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

// Where a text inserted after `before` characters of its line is cut, so that no run of it
// without a block break makes a block longer than a piece. A cut falls after the last space in
// the final quarter of the piece when there is one, so that it looks like the box's wrapping,
// and never between the two halves of a surrogate pair.
std::vector<qsizetype> cutsIn(QStringView text, qsizetype before) {
    std::vector<qsizetype> cuts;
    qsizetype runStart = -before;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breaksBlock(text[i])) {
            runStart = i + 1;
            continue;
        }
        if (i - runStart < TextBox::PieceLength)
            continue;
        qsizetype cut = i;
        for (qsizetype j = i; j > std::max<qsizetype>(0, i - TextBox::PieceLength / 4); --j)
            if (text[j - 1] == QLatin1Char(' ')) {
                cut = j;
                break;
            }
        if (cut == i && cut > 0 && text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate())
            --cut;
        cuts.push_back(cut);
        runStart = cut;
    }
    return cuts;
}

// The document's text as Qt's own plain text gives it (its breaks between blocks and lines as
// LF, this system's line end), but with every no-break space kept: Qt turns them into plain
// spaces, which would search for another phrase than the one in the box.
QString plainText(QString raw) {
    for (QChar& c : raw) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 ||
            u == 0xFDD1)
            c = QLatin1Char('\n');
    }
    return raw;
}

// Disconnects when it goes.
struct ScopedConnection {
    QMetaObject::Connection connection;
    ~ScopedConnection() { QObject::disconnect(connection); }
};

} // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString TextBox::text() const {
    return withoutCuts(plainText(document()->toRawText()), 0);
}

QString TextBox::withoutCuts(const QString& plain, int from) const {
    // A cut is the block break before a block that continues the line.
    QString out;
    qsizetype copied = 0;
    for (QTextBlock block = document()->findBlock(from).next(); block.isValid();
         block = block.next()) {
        const qsizetype cut = block.position() - 1 - from;
        if (cut >= plain.size())
            break;
        if (!continuesLine(block))
            continue;
        if (copied == 0)
            out.reserve(plain.size());
        out += QStringView(plain).sliced(copied, cut - copied);
        copied = cut + 1;
    }
    if (copied == 0)
        return plain;
    out += QStringView(plain).sliced(copied);
    return out;
}

QMimeData* TextBox::createMimeDataFromSelection() const {
    // The selection's text exactly as the box holds it: Qt's own copy turns a no-break space into
    // a plain space, and would give a line break at every cut. Rich text, as any box gives it,
    // only where no cut would show in it.
    const QTextCursor selection = textCursor();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    const QTextDocumentFragment fragment = selection.selection();
    auto* data = new QMimeData;
    data->setText(withoutCuts(plainText(fragment.toRawText()), start));
    bool holdsCut = false;
    for (QTextBlock block = document()->findBlock(start).next();
         !holdsCut && block.isValid() && block.position() - 1 < end; block = block.next())
        holdsCut = continuesLine(block);
    if (!holdsCut)
        data->setHtml(fragment.toHtml());
    return data;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    QTextCursor start(document());
    start.setPosition(textCursor().selectionStart());
    const std::vector<qsizetype> cuts = cutsIn(text, start.positionInBlock());
    if (cuts.empty()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const int from = start.block().position();
    insertInPieces(text, cuts);
    wrapAtCuts(from, textCursor().position());
    ensureCursorVisible();
}

void TextBox::wrapAtCuts(int from, int to) {
    // The box's width is settled first: the text that needed the cuts also needs the scroll bar,
    // which Qt shows only once it gets round to it, and that narrows every line.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    const QTextBlock first = document()->findBlock(from);
    document()->documentLayout()->blockBoundingRect(first);
    if (!first.layout() || first.layout()->lineCount() == 0)
        return;
    const qreal width = first.layout()->lineAt(0).width();

    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    for (QTextBlock block = first; block.isValid() && block.position() <= to;) {
        const int lineStart = block.position();
        QString line = block.text();
        std::vector<int> cuts; // in the line
        QTextBlockFormat continuing;
        for (QTextBlock piece = block.next(); continuesLine(piece); piece = piece.next()) {
            continuing = piece.blockFormat();
            cuts.push_back(static_cast<int>(line.size()));
            line += piece.text();
        }
        const std::vector<int> wrapped = cuts.empty() ? cuts : wrapCuts(line, width);
        if (wrapped != cuts) {
            for (size_t k = cuts.size(); k-- > 0;) {
                cursor.setPosition(lineStart + cuts[k] + static_cast<int>(k));
                cursor.deleteChar();
            }
            for (size_t k = wrapped.size(); k-- > 0;) {
                cursor.setPosition(lineStart + wrapped[k]);
                cursor.insertBlock(continuing, cursor.charFormat());
            }
            // The lines after this one moved by the cuts it gained or lost.
            to += static_cast<int>(wrapped.size()) - static_cast<int>(cuts.size());
        }
        block = document()->findBlock(lineStart).next();
        while (continuesLine(block))
            block = block.next();
    }
    cursor.endEditBlock();
}

std::vector<int> TextBox::wrapCuts(const QString& line, qreal width) const {
    // Each piece is at most a piece long and ends where the last line the box wraps it into
    // begins: the lines before that one end where the wrapping of the whole line ends them.
    std::vector<int> cuts;
    int start = 0;
    while (line.size() - start > PieceLength) {
        QTextLayout lines(line.mid(start, PieceLength), document()->defaultFont());
        lines.setTextOption(document()->defaultTextOption());
        lines.beginLayout();
        for (QTextLine l = lines.createLine(); l.isValid(); l = lines.createLine())
            l.setLineWidth(width);
        lines.endLayout();
        int length = PieceLength;
        if (lines.lineCount() >= 2)
            length = lines.lineAt(lines.lineCount() - 1).textStart();
        else if (line[start + length].isLowSurrogate())
            --length;
        start += length;
        cuts.push_back(start);
    }
    return cuts;
}

void TextBox::insertInPieces(const QString& text, const std::vector<qsizetype>& cuts) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype from = 0;
    for (size_t k = 0; k <= cuts.size(); ++k) {
        const qsizetype to = k < cuts.size() ? cuts[k] : text.size();
        if (k > 0) {
            QTextBlockFormat continuing = cursor.blockFormat();
            continuing.setProperty(ContinuesLine, true);
            cursor.insertBlock(continuing, cursor.charFormat());
        }
        // Inserted as the box inserts any plain text: the text's own line breaks start blocks
        // of a plain format, not copies of the marked block they fall into.
        if (to > from)
            cursor.insertFragment(
                QTextDocumentFragment::fromPlainText(text.sliced(from, to - from)));
        from = to;
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    stepAcrossCut(e);
    bool edited = false;
    {
        const ScopedConnection watch{connect(document(), &QTextDocument::contentsChange, this,
                                             [&edited] { edited = true; })};
        QPlainTextEdit::keyPressEvent(e);
    }
    if (edited)
        mendAfterEdit(e);
}

void TextBox::stepAcrossCut(const QKeyEvent* e) {
    // Both sides of a cut are one place of the text: a key that moves over or deletes one
    // character steps across the cut first. Moving goes by sight, so only in a line that runs
    // from left to right.
    QTextCursor cursor = textCursor();
    const bool backspace = e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier);
    const bool deletes = backspace || e->matches(QKeySequence::Delete) ||
                         e->matches(QKeySequence::DeleteStartOfWord) ||
                         e->matches(QKeySequence::DeleteEndOfWord);
    const bool selects =
        e->matches(QKeySequence::SelectNextChar) || e->matches(QKeySequence::SelectPreviousChar);
    const bool moves = selects || e->matches(QKeySequence::MoveToNextChar) ||
                       e->matches(QKeySequence::MoveToPreviousChar);
    const bool forward =
        e->matches(QKeySequence::Delete) || e->matches(QKeySequence::DeleteEndOfWord) ||
        e->matches(QKeySequence::SelectNextChar) || e->matches(QKeySequence::MoveToNextChar);
    const bool steps =
        (deletes && !cursor.hasSelection()) || (moves && (selects || !cursor.hasSelection()) &&
                                                cursor.block().textDirection() == Qt::LeftToRight);
    if (!steps)
        return;
    const QTextCursor::MoveMode mode = selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (forward && cursor.atBlockEnd() && continuesLine(cursor.block().next()))
        cursor.movePosition(QTextCursor::NextCharacter, mode);
    else if (!forward && cursor.atBlockStart() && continuesLine(cursor.block()))
        cursor.movePosition(QTextCursor::PreviousCharacter, mode);
    else
        return;
    setTextCursor(cursor);
}

void TextBox::mendAfterEdit(const QKeyEvent* e) {
    // A new block takes the format of the one it is split from: a line break typed in a piece
    // would pass for a cut. And a piece emptied by the key would show as an empty line. The
    // mending joins the key's edit, so that one undo takes back both.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return;
    const bool typedBreak =
        e->matches(QKeySequence::InsertParagraphSeparator) && continuesLine(cursor.block());
    QTextBlock emptied;
    for (const QTextBlock& near :
         {cursor.block().previous(), cursor.block(), cursor.block().next()})
        if (continuesLine(near) && near.length() == 1)
            emptied = near;
    if (!typedBreak && !emptied.isValid())
        return;
    cursor.joinPreviousEditBlock();
    if (typedBreak) {
        QTextBlockFormat format = cursor.blockFormat();
        format.clearProperty(ContinuesLine);
        cursor.setBlockFormat(format);
    }
    if (emptied.isValid())
        QTextCursor(emptied).deletePreviousChar();
    cursor.endEditBlock();
}
