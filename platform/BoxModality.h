// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QDialog;
class QMouseEvent;

// A button of the main window that takes clicks while a box is up, each time takesClicks()
// holds at the press.
struct ClickThrough {
    QAbstractButton* control = nullptr;
    std::function<bool()> takesClicks;
};

// How the program's boxes and dialogs hold the main window while they wait for an answer. Qt's
// own modality drops the close request of the window a modal box blocks and lets no click
// through, so a flood of reports would trap the user. Instead every box is a non-modal
// transient window of the main window with a local event loop, and while one is up an
// application event filter keeps the user's input away from the main window: all of it but the
// close request. It holds the input back where the window receives it, before Qt hands it to a
// control, because Qt moves the keyboard focus to a pressed control before any filter of the
// control sees the press: a click held back leaves no trace (focus, caret, pressed look). A
// ClickThrough's button is clicked by the modality itself when a press and a release land on
// it, however long the button is held. The keyboard focus stays in the box, so Enter and Escape
// answer it.
class BoxModality : public QObject {
    Q_OBJECT
  public:
    // The window the boxes stand over, and how it shows its latest state before one appears.
    // One lives as long as that window.
    class Owner {
      public:
        Owner(BoxModality& modality, QWidget& window, std::function<void()> showLatestState);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

      private:
        BoxModality& modality_;
    };

    // One box being up, real or a test's double: the window shows its latest state when the
    // box opens, and takes no input but the exceptions above until it closes.
    class Box {
      public:
        explicit Box(BoxModality& modality);
        ~Box();
        Box(const Box&) = delete;
        Box& operator=(const Box&) = delete;

      private:
        BoxModality& modality_;
    };

    // While one lives, the boxes that are up let clicks reach the control; `through` outlives it.
    class LetClicksThrough {
      public:
        LetClicksThrough(BoxModality& modality, const ClickThrough& through);
        ~LetClicksThrough();
        LetClicksThrough(const LetClicksThrough&) = delete;
        LetClicksThrough& operator=(const LetClicksThrough&) = delete;

      private:
        BoxModality& modality_;
        const ClickThrough* outer_;
    };

    // The parent of every box: the main window, or none before it exists.
    QWidget* owner() const { return owner_; }

    // Shows the dialog over the main window and waits until it is answered; its result code.
    int exec(QDialog& dialog);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool holdsBack(QObject& watched, const QEvent& event) const;
    void clickThrough(const QMouseEvent& event);
    void releasePressed();
    void keepFocusInBox();

    QPointer<QWidget> owner_;
    std::function<void()> showLatestState_;
    int boxesUp_ = 0;
    QPointer<QDialog> topDialog_;
    const ClickThrough* clickThrough_ = nullptr;
    // The button pressed through a box: a release on it clicks it, whatever happens between.
    QPointer<QAbstractButton> pressedThrough_;
};
