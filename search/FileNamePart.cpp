#include "search/FileNamePart.h"

QString FileNamePart(const QString& path, QChar separator) {
    return path.mid(path.lastIndexOf(separator) + 1);
}
