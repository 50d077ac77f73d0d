// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <vector>

// A multi-line plain text box that stays quick to edit with a line of a million characters in it.
//
// A text box lays out the whole paragraph that an edit touches, and again for the caret and for
// the painting: with a pasted megabyte on one line every key costs a second. So a long line that
// is pasted or dropped is held in pieces of at most PieceLength characters, each a block of the
// document of its own, cut after a space where one lies near the piece's end; every block after
// the first carries a mark that it continues the line, and an edit lays out only its own piece.
// text() is the box's text, without the cuts; the document's plain text, toPlainText() included,
// has a line break at each cut. Copying and dragging from the box leave the cuts out, and the
// keys that move over or delete one character step across them.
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
    // The plain text of the document from the position on, without the cuts in it.
    QString withoutCuts(const QString& plain, int from) const;
};
