// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileUrl.h"

#include "platform/FileSystem.h"
#include "platform/PathNames.h"

#include <QByteArray>

namespace {

QUrl fileUrlOfBytes(const QByteArray& bytes) {
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + bytes.toPercentEncoding("/"),
                             QUrl::StrictMode);
}

} // namespace

QUrl fileUrlOfPath(const QString& path) {
    return fileUrlOfBytes(nativePath(path));
}

QUrl folderUrlOfPath(const QString& path) {
    QByteArray bytes = nativePath(path);
    const qsizetype cut = bytes.lastIndexOf('/');
    // "/home/x.txt" is cut at 5, which keeps "/home"; "/x.txt" is cut at 0, and 1 byte is kept,
    // giving "/".
    bytes.truncate(cut <= 0 ? 1 : cut);
    if (bytes != "/")
        return fileUrlOfBytes(bytes);
    return fileUrlOfBytes(QByteArrayLiteral("/"));
}
