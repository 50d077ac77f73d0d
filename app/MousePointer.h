// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PointerShape.h"

#include <QCursor>
#include <optional>

class QWidget;

// The main window's pointer shape and the feedback rule that moves it: the hand over push
// buttons, the default pointer elsewhere, and never either while the hourglass shows, so a long
// operation's hourglass lasts until its owner resets it.
class MousePointer {
  public:
    explicit MousePointer(QWidget& window) : window_(window) {}
    ~MousePointer();
    MousePointer(const MousePointer&) = delete;
    MousePointer& operator=(const MousePointer&) = delete;

    PointerShape value() const { return value_; }
    void set(PointerShape value);
    bool busy() const { return value_ == PointerShape::Hourglass; }

    // The image that the custom shape shows; without one it shows as the default pointer.
    void setCustomImage(std::optional<QCursor> image);
    bool hasCustomImage() const { return custom_.has_value(); }

    void overPushButton() {
        if (!busy())
            set(PointerShape::Custom);
    }
    void overOtherControl() {
        if (!busy())
            set(PointerShape::Default);
    }

  private:
    QWidget& window_;
    PointerShape value_ = PointerShape::Default;
    std::optional<QCursor> custom_;
    bool overrideActive_ = false;
};
