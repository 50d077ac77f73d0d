// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// The path texts the program builds and shows: joining a folder and a name, and the name part
// that the progress bar shows.

// The separator of the file system's paths.
inline constexpr QChar nativeSeparator() {
#ifdef Q_OS_WIN
    return QChar(u'\\');
#else
    return QChar(u'/');
#endif
}

// The normalisation every source applies to the paths it builds by joining a folder and a name.
// With '\' as separator: doubled backslashes collapse to one in a single left-to-right pass (so a
// run of three or four becomes two), and a leading run of any length becomes exactly two, which
// keeps network paths intact. With '/' as separator: every run of separators becomes one, the
// leading run included, so that "/" + "/" + name from the root folder reads "/name".
// An empty path stays empty.
QString NormalizePath(const QString& path, QChar separator = nativeSeparator());

// The file name of a path: the characters after its last separator, the whole path when it has
// none, and the empty string when it ends with one.
QString FileNamePart(const QString& path, QChar separator = nativeSeparator());
// The same characters, without copying them out of the path.
QStringView FileNamePartView(QStringView path, QChar separator = nativeSeparator());
