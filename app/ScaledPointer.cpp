// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScaledPointer.h"

#include <QPixmap>

QCursor pointerAtRatio(const QImage& picture, QPoint hotSpot, qreal ratio) {
    // Ratios up to 1 use the picture unscaled.
    if (ratio <= 1.0)
        return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
    const QSize devicePixels(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A 32x32 picture at ratio 1.5 becomes 48x48 device pixels; the ratio makes it 32x32 logical
    // again, the units of the hot spot.
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}
