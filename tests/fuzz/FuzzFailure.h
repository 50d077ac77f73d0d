// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// What a target prints when a check fails, before it aborts: libFuzzer then reports a crash and
// keeps the input as an artifact.

// A stretch of text around a position, with every character outside printable ASCII written
// as \uXXXX so that line ends, marks and NULs show.
inline QString excerpt(const QString& text, qsizetype at, qsizetype radius = 24) {
    const qsizetype from = std::max<qsizetype>(0, at - radius);
    const qsizetype to = std::min(text.size(), at + radius);
    QString out = from > 0 ? QStringLiteral("...") : QString();
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != u'\\')
            out += QChar(c);
        else
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
    if (to < text.size())
        out += QStringLiteral("...");
    return out;
}

inline qsizetype firstDifference(const QString& a, const QString& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ia - a.begin();
}

[[noreturn]] inline void failCheck(const QString& message) {
    std::fprintf(stderr, "\n*** CHECK FAILED: %s\n", qPrintable(message));
    std::abort();
}

// Fails when two texts differ, showing where.
inline void expectSameText(const char* what, const QString& expected, const QString& got) {
    if (expected == got)
        return;
    const qsizetype at = firstDifference(expected, got);
    failCheck(QStringLiteral("%1 differ at character %2 (lengths %3 expected, %4 got)\n"
                             "  expected: %5\n  got:      %6")
                  .arg(QLatin1String(what))
                  .arg(at)
                  .arg(expected.size())
                  .arg(got.size())
                  .arg(excerpt(expected, at), excerpt(got, at)));
}

// Fails when two lists of lines differ, showing the first line that does.
inline void expectSameLines(const char* what, const QStringList& expected, const QStringList& got) {
    if (expected == got)
        return;
    qsizetype line = 0;
    while (line < expected.size() && line < got.size() && expected[line] == got[line])
        ++line;
    auto lineAt = [](const QStringList& lines, qsizetype i) {
        return i < lines.size() ? QLatin1Char('"') + excerpt(lines[i], 0, 60) + QLatin1Char('"')
                                : QStringLiteral("(none)");
    };
    failCheck(QStringLiteral("%1 differ at line %2 (%3 lines expected, %4 got)\n"
                             "  expected: %5\n  got:      %6")
                  .arg(QLatin1String(what))
                  .arg(line)
                  .arg(expected.size())
                  .arg(got.size())
                  .arg(lineAt(expected, line), lineAt(got, line)));
}
