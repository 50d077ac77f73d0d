// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureFile.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QImageReader>

PictureFile readPictureFile(const QString& path) {
    PictureFile picture;
    try {
        picture.bytes = readWholeFile(pathFromQt(path));
    } catch (const PlatformError&) {
        // A file that cannot be read leaves bytes empty and the image null, the same result as a
        // file that holds no picture.
        return picture; // no picture, as for a file that holds none
    }
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The decoder is chosen from the bytes themselves, since the buffer carries no file name.
    reader.setDecideFormatFromContent(true);
    picture.image = reader.read();
    return picture;
}
