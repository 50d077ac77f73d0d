#include "platform/DisplayText.h"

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

QString displayPrefix(const QString& line) {
    if (line.size() <= DisplayLength)
        return line;
    QString out;
    appendShown(out, line);
    return out;
}

QString displayLines(const QString& text) {
    if (text.size() <= DisplayLength)
        return text;
    QString out;
    bool first = true;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        appendShown(out, line);
    }
    return out;
}
