// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// The plain meaning of bytes in a code page, for the targets' references: the whole bytes
// decoded at once, every byte-order mark kept as the character it is, a sequence cut short by
// the end decoded too. (QString::fromUtf8 drops a mark at the start, so UTF-8 goes through a
// decoder told to keep it.)
inline QString decodedText(QByteArrayView bytes, const CodePage& codePage) {
    if (!codePage.isUtf8())
        return codePage.decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}
