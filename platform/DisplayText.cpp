// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayText.h"

#include "platform/CodePage.h"

#include <utility>

namespace {

const QChar Ellipsis(0x2026);

void appendShown(QString& out, QStringView line) {
    if (line.size() <= DisplayLength) {
        out += line;
        return;
    }
    qsizetype cut = DisplayLength;
    // A character outside the basic plane is a pair of units that must stay together.
    if (line[cut - 1].isHighSurrogate())
        --cut;
    out += line.first(cut);
    out += Ellipsis;
}

} // namespace

QString withReplacementMarks(QString text) {
    // Marked from the end, so that a unit's test still sees the unit before it as it was.
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (CodePage::isRawByteAt(text, i))
            text[i] = QChar::ReplacementCharacter;
    return text;
}

QString displayPrefix(const QString& line) {
    if (line.size() <= DisplayLength)
        return withReplacementMarks(line);
    QString out;
    appendShown(out, line);
    return withReplacementMarks(std::move(out));
}

QString displayLines(const QString& text) {
    if (text.size() <= DisplayLength)
        return withReplacementMarks(text);
    QString out;
    bool first = true;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        appendShown(out, line);
    }
    return withReplacementMarks(std::move(out));
}
