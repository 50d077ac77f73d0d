#pragma once

#include <QDir>
#include <QString>

// The file name of a path: the characters after its last separator, the whole path when it has
// none, and the empty string when it ends with one.
QString FileNamePart(const QString& path, QChar separator = QDir::separator());
// The same characters, without copying them out of the path.
QStringView FileNamePartView(QStringView path, QChar separator = QDir::separator());
