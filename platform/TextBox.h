// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <vector>

// A multi-line plain text box that stays quick to edit with a line of a million characters in it.
//
// A text box lays out the whole paragraph that an edit touches, and again for the caret and for
// the painting: with a pasted megabyte on one line every key costs a second. So a long line that
// is pasted or dropped is held in pieces of at most PieceLength characters, each a block of the
// document of its own, cut where the box wraps the line near the piece's end; every block after
// the first carries a mark that it continues the line, and an edit lays out only its own piece.
// text() is the box's text, without the cuts; the document's plain text, toPlainText() included,
// has a line break at each cut. Copying and dragging from the box give the text as it is, without
// the cuts and with its no-break spaces, and the keys that move over or delete one character step
// across the cuts.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int PieceLength = 4096;

    explicit TextBox(QWidget* parent = nullptr);

    QString text() const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void stepAcrossCut(const QKeyEvent* e);
    void mendAfterEdit(const QKeyEvent* e);
    // Inserts the text in place of the selection, with a cut before each of the positions.
    void insertInPieces(const QString& text, const std::vector<qsizetype>& cuts);
    // Cuts the lines from the one at `from` to the one at `to` anew where the box wraps them, so
    // that a cut shows no break that the box's own wrapping of the whole line does not show.
    void wrapAtCuts(int from, int to);
    // Where a line is cut into pieces that end where the box, `width` wide, wraps the line.
    std::vector<int> wrapCuts(const QString& line, qreal width) const;
    // The plain text of the document from the position on, without the cuts in it.
    QString withoutCuts(const QString& plain, int from) const;
};
