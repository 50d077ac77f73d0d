#include "platform/ProgressBar.h"

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void ProgressBar::setBarText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    // The bar reads '%' as a placeholder; a file name's own '%' must show as it is.
    QString format = text;
    format.replace(QLatin1Char('%'), QStringLiteral("%%"));
    setFormat(format);
}
