// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MousePointer.h"

#include <QGuiApplication>
#include <QWidget>

MousePointer::~MousePointer() {
    // Qt keeps override cursors on a stack, so an hourglass still shown when the pointer goes is
    // taken off here.
    if (overrideActive_)
        QGuiApplication::restoreOverrideCursor();
}

void MousePointer::set(PointerShape value) {
    if (value == value_)
        return;
    value_ = value;
    // The hourglass covers every control, the text box and the lists included.
    if (value == PointerShape::Hourglass && !overrideActive_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        overrideActive_ = true;
    } else if (value != PointerShape::Hourglass && overrideActive_) {
        QGuiApplication::restoreOverrideCursor();
        overrideActive_ = false;
    }
    switch (value) {
    case PointerShape::Arrow:
        window_.setCursor(Qt::ArrowCursor);
        break;
    case PointerShape::Hourglass:
        window_.setCursor(Qt::WaitCursor);
        break;
    // A custom shape with no image shows as the default pointer.
    case PointerShape::Custom:
        if (custom_)
            window_.setCursor(*custom_);
        else
            window_.unsetCursor();
        break;
    default:
        window_.unsetCursor();
        break;
    }
}

void MousePointer::setCustomImage(std::optional<QCursor> image) {
    custom_ = std::move(image);
    if (value_ == PointerShape::Custom) {
        // value_ is cleared first so that set() does not return early on an unchanged value, and
        // the new image is applied.
        value_ = PointerShape::Default;
        set(PointerShape::Custom);
    }
}
