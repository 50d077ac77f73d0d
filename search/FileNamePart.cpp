/*
 * Slices after the last separator; with none, -1 plus one keeps the whole path.
 */
#include "search/FileNamePart.h"

QString FileNamePart(const QString& path, QChar separator) {
    return FileNamePartView(path, separator).toString();
}

QStringView FileNamePartView(QStringView path, QChar separator) {
    return path.sliced(path.lastIndexOf(separator) + 1);
}
