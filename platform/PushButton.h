// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button with a caption that can be read and written, a click and mouse movement. Enter
// and keypad Enter press it as Space does, in any window, not only in a dialog.
class PushButton : public QPushButton {
    Q_OBJECT
  public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Whether the caption, in the given font, fits inside the button with the style's margins.
    bool captionFits(const QFont& font) const;

  Q_SIGNALS:
    void MouseMove();

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// Gives every button one font: the family and weight of `font` at the largest size, from
// `largest` points down in quarter points to `smallest`, at which every caption fits its button.
// Captions differ in length from one language to another; none is cut at the size chosen.
void fitCaptionsFont(const QList<PushButton*>& buttons, QFont font, qreal largest, qreal smallest);
