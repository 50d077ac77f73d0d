// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayText.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <utility>

namespace {

const QChar Ellipsis(0x2026);
constexpr char16_t ControlPictures = 0x2400;
constexpr char16_t DeletePicture = 0x2421;

// Shows every control character as its symbol; a line feed too unless the text's lines end
// at it.
QString showControls(QString text, bool lineFeedsEndLines) {
    const auto shown = [&](char16_t u) {
        return (u < 0x20 && !(u == u'\n' && lineFeedsEndLines)) || u == 0x7F;
    };
    // Most texts hold none: they are not copied.
    const auto first =
        std::find_if(text.cbegin(), text.cend(), [&](QChar c) { return shown(c.unicode()); });
    for (qsizetype i = first - text.cbegin(); i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (shown(u))
            text[i] = QChar(u == 0x7F ? DeletePicture : char16_t(ControlPictures + u));
    }
    return text;
}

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

QString withControlPictures(QString text) {
    return showControls(std::move(text), false);
}

QString displayPrefix(const QString& line) {
    if (line.size() <= DisplayLength)
        return showControls(withReplacementMarks(line), false);
    QString out;
    appendShown(out, line);
    return showControls(withReplacementMarks(std::move(out)), false);
}

QString displayLines(const QString& text) {
    if (text.size() <= DisplayLength)
        return showControls(withReplacementMarks(text), true);
    QString out;
    bool first = true;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        appendShown(out, line);
    }
    return showControls(withReplacementMarks(std::move(out)), true);
}
