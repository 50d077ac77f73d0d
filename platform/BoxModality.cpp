// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoxModality.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {

// What a user does to a window: none of it reaches the main window while a box is up.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

void centreOnScreen(QWidget& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
}

bool isMouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

BoxModality::Owner::Owner(BoxModality& modality, QWidget& window,
                          std::function<void()> showLatestState)
    : modality_(modality) {
    modality_.owner_ = &window;
    modality_.showLatestState_ = std::move(showLatestState);
}

BoxModality::Owner::~Owner() {
    modality_.owner_ = nullptr;
    modality_.showLatestState_ = nullptr;
}

BoxModality::Box::Box(BoxModality& modality) : modality_(modality) {
    if (modality_.showLatestState_)
        modality_.showLatestState_();
    if (modality_.boxesUp_++ == 0)
        QCoreApplication::instance()->installEventFilter(&modality_);
}

BoxModality::Box::~Box() {
    if (--modality_.boxesUp_ > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(&modality_);
    modality_.releasePressed();
    // Without a window manager nothing hands the keyboard back to the window once the box that
    // had it is gone.
    QWidget* owner = modality_.owner_;
    const QWidget* active = QApplication::activeWindow();
    if (owner && owner->isVisible() && (!active || !active->isVisible()))
        owner->activateWindow();
}

BoxModality::LetClicksThrough::LetClicksThrough(BoxModality& modality, const ClickThrough& through)
    : modality_(modality), outer_(modality.clickThrough_) {
    modality_.clickThrough_ = &through;
}

BoxModality::LetClicksThrough::~LetClicksThrough() {
    modality_.clickThrough_ = outer_;
}

int BoxModality::exec(QDialog& dialog) {
    Box up(*this);
    const QPointer<QDialog> outer = topDialog_;
    topDialog_ = &dialog;
    QEventLoop loop;
    bool answered = false;
    connect(&dialog, &QDialog::finished, &loop, [&] {
        answered = true;
        loop.quit();
    });
    // Not Qt's modality: it would hold back the main window's close request too.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    // Qt centres a box over its parent; before the main window is first shown (a report of the
    // start-up) that stands nowhere yet, and the box would go to the screen's edge.
    if (!owner_ || !owner_->isVisible())
        centreOnScreen(dialog);
    dialog.raise();
    dialog.activateWindow();
    if (!answered)
        loop.exec();
    topDialog_ = outer;
    return dialog.result();
}

bool BoxModality::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_)
        return false;
    if (event->type() == QEvent::WindowActivate && watched == owner_.data()) {
        keepFocusInBox();
        return false;
    }
    if (!holdsBack(*watched, *event))
        return false;
    if (isMouse(event->type()) && watched->isWindowType())
        clickThrough(static_cast<const QMouseEvent&>(*event));
    // A drag held back stays unaccepted, so the drop is refused and its source keeps its data.
    return true;
}

bool BoxModality::holdsBack(QObject& watched, const QEvent& event) const {
    if (!isUserInput(event.type()))
        return false;
    // The window's own input, before Qt delivers it to a control, and whatever is sent to one
    // of its controls directly (shortcuts, tool tips).
    if (watched.isWindowType())
        return &watched == owner_->windowHandle();
    return watched.isWidgetType() && static_cast<QWidget&>(watched).window() == owner_.data();
}

void BoxModality::clickThrough(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    const QPoint at = event.position().toPoint();
    auto on = [&](const QAbstractButton& button) {
        return button.isVisible() && button.isEnabled() &&
               button.rect().contains(button.mapFrom(owner_.data(), at));
    };
    if (event.type() == QEvent::MouseButtonPress) {
        QAbstractButton* control = clickThrough_ ? clickThrough_->control : nullptr;
        if (!pressedThrough_ && control && on(*control) && clickThrough_->takesClicks()) {
            pressedThrough_ = control;
            control->setDown(true);
        }
    } else if (event.type() == QEvent::MouseButtonRelease && pressedThrough_) {
        const QPointer<QAbstractButton> pressed = pressedThrough_;
        releasePressed();
        if (on(*pressed))
            pressed->click();
    }
}

void BoxModality::releasePressed() {
    if (pressedThrough_)
        pressedThrough_->setDown(false);
    pressedThrough_ = nullptr;
}

void BoxModality::keepFocusInBox() {
    // A click on the main window activates it; the box takes the focus back, so that Enter and
    // Escape still answer it.
    if (!topDialog_)
        return;
    QMetaObject::invokeMethod(
        topDialog_.data(),
        [dialog = topDialog_] {
            if (dialog && dialog->isVisible()) {
                dialog->raise();
                dialog->activateWindow();
            }
        },
        Qt::QueuedConnection);
}
