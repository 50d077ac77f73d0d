// SPDX-License-Identifier: GPL-3.0-or-later
// The text box holds a long pasted line in pieces so that typing stays quick; its text, what it
// copies and what its keys do are those of a box that holds the line whole.
#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

constexpr int Piece = TextBox::PieceLength;

// A line of letters without spaces: the box cuts it at every piece's end.
QString letters(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QLatin1Char(static_cast<char>('a' + i % 26));
    return text;
}

QString words(qsizetype length) {
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    text.truncate(length);
    return text;
}

void paste(QPlainTextEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void placeCursor(QPlainTextEdit& box, int anchor, int position) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

int longestBlock(const QPlainTextEdit& box) {
    int longest = 0;
    for (QTextBlock b = box.document()->firstBlock(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

bool splitsAPair(const QPlainTextEdit& box) {
    for (QTextBlock b = box.document()->firstBlock(); b.isValid(); b = b.next())
        if (b.length() > 1 && b.text().back().isHighSurrogate())
            return true;
    return false;
}

bool hasEmptyBlock(const QPlainTextEdit& box) {
    for (QTextBlock b = box.document()->firstBlock(); b.isValid(); b = b.next())
        if (b.length() == 1)
            return true;
    return false;
}

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { QGuiApplication::clipboard()->clear(); }

    // Whatever is pasted, and wherever, the box's text is what a plain box holds.
    void pastedTextIsThePlainBoxsText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("pasted");
        const QString smiley = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("a line of words") << "" << 0 << words(3 * Piece + 17);
        QTest::newRow("a line without spaces") << "" << 0 << letters(3 * Piece + 5);
        QTest::newRow("line breaks of every kind")
            << "" << 0
            << words(2 * Piece) + "\r\n" + words(2 * Piece + 7) + "\r" + "x" + QChar(0x2029) +
                   letters(Piece + 1) + "\n" + QChar(0x00A0) + QChar(0x2028);
        QTest::newRow("pairs across the cuts") << "" << 0 << "a" + smiley.repeated(2 * Piece);
        QTest::newRow("into the middle of a line") << "start end" << 6 << words(3 * Piece);
        QTest::newRow("onto a long line") << letters(Piece - 10) << Piece - 10 << words(100);
        QTest::newRow("short") << "one two" << 3 << "\r\n three";
    }
    void pastedTextIsThePlainBoxsText() {
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, pasted);
        TextBox box;
        QPlainTextEdit plain;
        for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(&box), &plain}) {
            each->setPlainText(before);
            placeCursor(*each, at, at);
            paste(*each, pasted);
            QTest::keyClicks(each, "xy");
        }
        // A plain box's text, but with its no-break spaces kept, as the phrase keeps them.
        QString expected = plain.toPlainText();
        const QString raw = plain.document()->toRawText();
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (raw[i] == QChar::Nbsp)
                expected[i] = QChar::Nbsp;
        QCOMPARE(box.text(), expected);
        QVERIFY(longestBlock(box) <= Piece + before.size() + 2);
        QVERIFY(!splitsAPair(box));
        if (before.size() + pasted.size() < Piece)
            QCOMPARE(box.toPlainText(), plain.toPlainText());
    }

    // Both sides of a cut are one place of the text. A letter typed after the key shows where
    // the caret went; undoing brings the pasted text back, cuts and all.
    void keysAtACut_data() {
        QTest::addColumn<int>("anchor"); // in the document, from the first cut's line break
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from"); // in the text, from the cut: the range the key and the
        QTest::addColumn<int>("to");   // letter replace
        QTest::addColumn<QString>("by");
        QTest::newRow("backspace at a piece's start")
            << 1 << 1 << int(Qt::Key_Backspace) << -1 << 0 << "X";
        QTest::newRow("delete at a piece's end") << 0 << 0 << int(Qt::Key_Delete) << 0 << 1 << "X";
        QTest::newRow("right from a piece's end") << 0 << 0 << int(Qt::Key_Right) << 1 << 1 << "X";
        QTest::newRow("left from a piece's start")
            << 1 << 1 << int(Qt::Key_Left) << -1 << -1 << "X";
        QTest::newRow("return in a piece") << 3 << 3 << int(Qt::Key_Return) << 2 << 2 << "\nX";
        QTest::newRow("return at a piece's start")
            << 1 << 1 << int(Qt::Key_Return) << 0 << 0 << "\nX";
        QTest::newRow("a whole piece deleted")
            << 1 << 1 + Piece << int(Qt::Key_Delete) << 0 << Piece << "X";
        QTest::newRow("a selection across the cut deleted")
            << -2 << 3 << int(Qt::Key_Backspace) << -2 << 2 << "X";
    }
    void keysAtACut() {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, by);
        const QString line = letters(2 * Piece + 10);
        TextBox box;
        box.show();
        paste(box, line);
        QCOMPARE(box.document()->blockCount(), 3);
        const int cut = box.document()->firstBlock().next().position() - 1;
        // The pieces end where the box wraps: a whole piece is as long as the second one is.
        const int second = box.document()->firstBlock().next().length() - 1;
        auto inPieces = [&](int offset) {
            return offset >= Piece ? offset - Piece + second : offset;
        };
        anchor = inPieces(anchor);
        position = inPieces(position);
        from = inPieces(from);
        to = inPieces(to);

        placeCursor(box, cut + anchor, cut + position);
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(!hasEmptyBlock(box));
        QTest::keyClicks(&box, "X");
        QCOMPARE(box.text(), QString(line).replace(cut + from, to - from, by));

        while (box.text() != line && box.document()->isUndoAvailable())
            box.undo();
        QCOMPARE(box.text(), line);
        QCOMPARE(box.document()->blockCount(), 3);
    }

    void copyingLeavesTheCutsOut() {
        const QString line = letters(2 * Piece + 10);
        TextBox box;
        box.show();
        paste(box, line);
        const int cut = box.document()->firstBlock().next().position() - 1;
        placeCursor(box, cut - 3, cut + 4);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line.mid(cut - 3, 6));
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
        // Within one piece the box copies as any box does.
        placeCursor(box, 1, 5);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line.mid(1, 4));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    }

    // The search takes the box's text as it is, so a copy of it must be that text too.
    void copyingGivesTheBoxsExactText_data() {
        QTest::addColumn<QString>("text");
        const QChar noBreak(0x00A0);
        QTest::newRow("no-break spaces") << QString(noBreak) + "two" + noBreak + noBreak + "words";
        QTest::newRow("a line over a piece, with no-break spaces")
            << letters(Piece + 500) + noBreak + letters(Piece);
        QTest::newRow("lines, one of them long") << "short\n" + letters(3 * Piece) + "\n" + noBreak;
    }
    void copyingGivesTheBoxsExactText() {
        QFETCH(QString, text);
        TextBox box;
        box.show();
        paste(box, text);
        QCOMPARE(box.text(), text);
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // A pasted line longer than a piece wraps as the box wraps any line: every cut falls where
    // the box's wrapping breaks the whole line, so it shows no break that is not in the text.
    void aLongPastedLineWrapsAsAnyLine_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "" << letters(5 * Piece + 17);
        QTest::newRow("no space at all") << "" << QString(3 * Piece + 5, QLatin1Char('x'));
        // Cut where it wraps, the first line needs one piece more than it was pasted in.
        QTest::newRow("a line that gains a piece, then another")
            << "" << QString(3 * Piece - 1, QLatin1Char('y')) + "\n" + letters(2 * Piece + 3);
        QTest::newRow("after typed text, two long lines")
            << "typed " << letters(2 * Piece) + "\n" + QString(2 * Piece, QChar(0x00A0));
    }
    void aLongPastedLineWrapsAsAnyLine() {
        QFETCH(QString, before);
        QFETCH(QString, text);
        TextBox box;
        box.resize(488, 52);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, before);
        paste(box, text);
        QCoreApplication::processEvents();
        QCOMPARE(box.text(), before + text);
        QVERIFY(longestBlock(box) <= Piece);

        QTextDocument& document = *box.document();
        document.documentLayout()->blockBoundingRect(document.firstBlock());
        const qreal width = document.firstBlock().layout()->lineAt(0).width();
        int cuts = 0;
        qsizetype lineStart = 0;
        const QStringList lines = box.text().split(QLatin1Char('\n'));
        QTextBlock block = document.firstBlock();
        for (const QString& line : lines) {
            QTextLayout whole(line, document.defaultFont());
            whole.setTextOption(document.defaultTextOption());
            whole.beginLayout();
            for (QTextLine l = whole.createLine(); l.isValid(); l = whole.createLine())
                l.setLineWidth(width);
            whole.endLayout();
            QSet<int> wraps;
            for (int n = 0; n < whole.lineCount(); ++n)
                wraps.insert(whole.lineAt(n).textStart());
            qsizetype offset = block.length() - 1;
            for (block = block.next();
                 block.isValid() && block.blockFormat().hasProperty(QTextFormat::UserProperty + 1);
                 block = block.next()) {
                QVERIFY2(wraps.contains(static_cast<int>(offset)),
                         qPrintable(QStringLiteral("a cut at %1 of line %2, not where it wraps")
                                        .arg(offset)
                                        .arg(lineStart)));
                ++cuts;
                offset += block.length() - 1;
            }
            lineStart += line.size() + 1;
        }
        QVERIFY(cuts > 0);
    }
};

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
