// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoxModality.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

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
    modality_.pressedThrough_ = nullptr;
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
    dialog.raise();
    dialog.activateWindow();
    if (!answered)
        loop.exec();
    topDialog_ = outer;
    return dialog.result();
}

bool BoxModality::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_ || !watched->isWidgetType())
        return false;
    auto& target = static_cast<QWidget&>(*watched);
    if (event->type() == QEvent::WindowActivate && &target == owner_.data()) {
        keepFocusInBox();
        return false;
    }
    // A drag held back stays unaccepted, so the drop is refused and its source keeps its data.
    return isUserInput(event->type()) && target.window() == owner_ && !letsThrough(target, *event);
}

bool BoxModality::letsThrough(QWidget& target, const QEvent& event) {
    const QEvent::Type type = event.type();
    if (!isMouse(type))
        return false;
    if (type == QEvent::MouseButtonRelease && pressedThrough_ == &target) {
        pressedThrough_ = nullptr;
        return true;
    }
    if (!clickThrough_ || clickThrough_->control != &target || !clickThrough_->takesClicks())
        return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        pressedThrough_ = &target;
    return true;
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
