// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressBar.h"

#include "platform/DisplayText.h"

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &ProgressBar::showNow);
}

void ProgressBar::setValue(int value) {
    if (value < minimum() || value > maximum() || value == value_)
        return;
    value_ = value;
    showSoon();
}

void ProgressBar::setBarText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    showSoon();
}

void ProgressBar::showSoon() {
    // A show that is overdue happens now, even while its timer waits for the event loop: the
    // caller may be about to work for a long time without yielding (a big file's search).
    if (!lastShown_.isValid() || lastShown_.elapsed() >= ShowInterval) {
        showNow();
        if (!settlePosted_) {
            settlePosted_ = true;
            QMetaObject::invokeMethod(this, &ProgressBar::settle, Qt::QueuedConnection);
        }
        return;
    }
    if (settlePosted_)
        return; // the posted settle shows it
    if (!pending_.isActive())
        pending_.start(static_cast<int>(ShowInterval - lastShown_.elapsed()));
}

void ProgressBar::settle() {
    settlePosted_ = false;
    showPending();
}

void ProgressBar::showPending() {
    if (value_ != shownValue_ || text_ != shownText_)
        showNow();
}

void ProgressBar::showNow() {
    pending_.stop();
    lastShown_.start();
    shownValue_ = value_;
    shownText_ = text_;
    // The bar reads '%' as a placeholder; a file name's own '%' must show as it is.
    QString format = displayPrefix(text_);
    format.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The text first: a new value repaints the bar at once, and that one painting then shows
    // the new text too, where the other order paints the bar a second time for the text.
    setFormat(format);
    QProgressBar::setValue(value_);
    // A screen reader reads the value as a percentage; the text tells what it is about.
    setAccessibleDescription(displayPrefix(text_));
}
