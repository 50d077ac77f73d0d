// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture beside the program (the hand pointer, the drag pointer), read as every file the
// program reads: only a regular file is opened, so a FIFO or a device put there is never waited
// on. The image is null when the file is missing, cannot be read or holds no picture.
struct PictureFile {
    QByteArray bytes;
    QImage image;
};

// The path as Qt gives it (the program's folder).
PictureFile readPictureFile(const QString& path);
