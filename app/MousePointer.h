#pragma once

#include <QCursor>
#include <optional>

class QWidget;

// The main window's pointer shape and the feedback rule that moves it: the hand over push
// buttons, the default pointer elsewhere, and never either while the hourglass shows, so a long
// operation's hourglass lasts until its owner resets it.
class MousePointer {
  public:
    static constexpr int Default = 0;
    static constexpr int Arrow = 1;
    static constexpr int Hourglass = 11;
    static constexpr int Custom = 99;

    explicit MousePointer(QWidget& window) : window_(window) {}
    ~MousePointer();
    MousePointer(const MousePointer&) = delete;
    MousePointer& operator=(const MousePointer&) = delete;

    int value() const { return value_; }
    void set(int value);
    bool busy() const { return value_ == Hourglass; }

    // The image that value 99 shows; without one it shows as the default pointer.
    void setCustomImage(std::optional<QCursor> image);
    bool hasCustomImage() const { return custom_.has_value(); }

    void overPushButton() {
        if (!busy())
            set(Custom);
    }
    void overOtherControl() {
        if (!busy())
            set(Default);
    }

  private:
    QWidget& window_;
    int value_ = Default;
    std::optional<QCursor> custom_;
    bool overrideActive_ = false;
};
