#include "platform/DropData.h"

#include <QMimeData>
#include <QUrl>

DropData::DropData(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files_ << url.toLocalFile();
    offersFiles_ = !files_.isEmpty();
}
