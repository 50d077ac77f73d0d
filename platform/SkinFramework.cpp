// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SkinFramework.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QWidget>
#include <cerrno>

void SkinFramework::LoadSkin(const QString& path, const QString& /*iniName*/) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError::fromErrno(errno != 0 ? errno : ENOENT);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(PlatformError::DeviceIoError,
                            PlatformError::describe(PlatformError::DeviceIoError));
    styleSheet_ = QString::fromUtf8(bytes);
    loaded_ = true;
}

void SkinFramework::ApplyWindow(QWidget* window) {
    if (loaded_ && window != nullptr)
        window->setStyleSheet(styleSheet_);
}
