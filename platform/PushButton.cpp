// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PushButton.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

bool isEnter(const QKeyEvent& e) {
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// The same key event as if it were Space: the button goes down at the press and is clicked at
// the release, a held key repeats nothing.
QKeyEvent asSpace(const QKeyEvent& e) {
    return QKeyEvent(e.type(), Qt::Key_Space, e.modifiers(), QStringLiteral(" "), e.isAutoRepeat(),
                     static_cast<quint16>(e.count()));
}

} // namespace

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setMouseTracking(true);
}

void PushButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    // The movement is the button's: the window behind it must not see it too.
    e->accept();
    Q_EMIT MouseMove();
}

void PushButton::keyPressEvent(QKeyEvent* e) {
    if (!isEnter(*e)) {
        QPushButton::keyPressEvent(e);
        return;
    }
    QKeyEvent space = asSpace(*e);
    QPushButton::keyPressEvent(&space);
    e->setAccepted(space.isAccepted());
}

void PushButton::keyReleaseEvent(QKeyEvent* e) {
    if (!isEnter(*e)) {
        QPushButton::keyReleaseEvent(e);
        return;
    }
    QKeyEvent space = asSpace(*e);
    QPushButton::keyReleaseEvent(&space);
    e->setAccepted(space.isAccepted());
}

bool PushButton::captionFits(const QFont& font) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(font);
    const QSize textSize = option.fontMetrics.size(Qt::TextShowMnemonic, text());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
    return needed.width() <= width();
}

void fitCaptionsFont(const QList<PushButton*>& buttons, QFont font, qreal largest, qreal smallest) {
    auto allFit = [&buttons](const QFont& f) {
        return std::all_of(buttons.begin(), buttons.end(),
                           [&f](const PushButton* b) { return b->captionFits(f); });
    };
    qreal size = largest;
    font.setPointSizeF(size);
    while (size - 0.25 >= smallest && !allFit(font)) {
        size -= 0.25;
        font.setPointSizeF(size);
    }
    for (PushButton* b : buttons)
        b->setFont(font);
}
