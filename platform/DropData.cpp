// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DropData.h"

#include "platform/FileSystem.h"

#include <QMimeData>
#include <QUrl>

DropData::DropData(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            // The URL holds the name's bytes percent-encoded; toLocalFile() would read them as
            // UTF-8 and lose any that are not.
            files_ << pathFromNative(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    offersFiles_ = !files_.isEmpty();
}
