#include "platform/ProgressBar.h"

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
    if (!lastShown_.isValid() || lastShown_.elapsed() >= ShowInterval) {
        showNow();
        return;
    }
    if (!pending_.isActive())
        pending_.start(static_cast<int>(ShowInterval - lastShown_.elapsed()));
}

void ProgressBar::showNow() {
    pending_.stop();
    lastShown_.start();
    QProgressBar::setValue(value_);
    // The bar reads '%' as a placeholder; a file name's own '%' must show as it is.
    QString format = text_;
    format.replace(QLatin1Char('%'), QStringLiteral("%%"));
    setFormat(format);
}
