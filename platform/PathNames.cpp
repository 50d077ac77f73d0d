// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathNames.h"

namespace {

// Replaces every pair of separators by one, scanning once from the left; the separator that a
// replacement leaves is not scanned again.
void collapsePairs(QStringView in, QChar sep, QString& out) {
    for (qsizetype i = 0; i < in.size(); ++i) {
        out += in[i];
        if (in[i] == sep && i + 1 < in.size() && in[i + 1] == sep)
            ++i;
    }
}

// Replaces every run of separators by one.
void collapseRuns(QStringView in, QChar sep, QString& out) {
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == sep && !out.isEmpty() && out.back() == sep)
            continue;
        out += in[i];
    }
}

} // namespace

QString NormalizePath(const QString& path, QChar separator) {
    if (path.isEmpty())
        return path;
    const bool backslash = separator == QChar(u'\\');
    // Most paths need no change: hand them back without copying.
    const QChar doubled[] = {separator, separator};
    if (!QStringView(path).contains(QStringView(doubled, 2)) &&
        (!backslash || path.front() != separator))
        return path;
    QString out;
    out.reserve(path.size() + 1);
    if (!backslash) {
        collapseRuns(path, separator, out);
        return out;
    }
    if (path.front() != separator) {
        collapsePairs(path, separator, out);
        return out;
    }
    qsizetype rest = 0;
    while (rest < path.size() && path[rest] == separator)
        ++rest;
    out += separator;
    out += separator;
    collapsePairs(QStringView(path).mid(rest), separator, out);
    return out;
}

QString FileNamePart(const QString& path, QChar separator) {
    return FileNamePartView(path, separator).toString();
}

QStringView FileNamePartView(QStringView path, QChar separator) {
    return path.sliced(path.lastIndexOf(separator) + 1);
}
