#include "platform/DisplayText.h"

#include "platform/CodePage.h"

#include <algorithm>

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
    const auto raw = [](QChar c) { return CodePage::isRawByte(c.unicode()); };
    if (std::none_of(text.cbegin(), text.cend(), raw))
        return text;
    std::replace_if(text.begin(), text.end(), raw, QChar(QChar::ReplacementCharacter));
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
