// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PushButton.h"

#include <QMouseEvent>

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setMouseTracking(true);
}

void PushButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    // The movement is the button's: the window behind it must not see it too.
    e->accept();
    Q_EMIT MouseMove();
}
