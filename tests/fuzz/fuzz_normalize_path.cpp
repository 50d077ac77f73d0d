// SPDX-License-Identifier: GPL-3.0-or-later
// Path normalisation with either separator, against a plain statement of its rule and a few
// properties that any normalisation must keep.
//
// Input: the path, as UTF-8 (so '/' and '\' are single bytes the fuzzer finds at once).
#include "FuzzFailure.h"
#include "platform/PathNames.h"

#include <cstdint>

namespace {

// The rule, a run of separators at a time. With '\': a leading run of any length becomes two, a
// run elsewhere loses one separator of every pair (a run of k keeps k - k / 2). With '/': every
// run becomes one.
QString referenceNormalized(const QString& path, QChar separator) {
    const bool backslash = separator == QChar(u'\\');
    QString out;
    qsizetype i = 0;
    while (i < path.size()) {
        if (path[i] != separator) {
            out += path[i++];
            continue;
        }
        qsizetype run = 0;
        while (i < path.size() && path[i] == separator) {
            ++run;
            ++i;
        }
        const qsizetype kept = !backslash ? 1 : run == i ? 2 : run - run / 2;
        out += QString(kept, separator);
    }
    return out;
}

QString withoutSeparators(QString path, QChar separator) {
    return path.remove(separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QChar separator : {QChar(u'/'), QChar(u'\\')}) {
        const QString normalized = NormalizePath(path, separator);
        expectSameText(separator == QChar(u'/') ? "normalised with '/'" : "normalised with '\\'",
                       referenceNormalized(path, separator), normalized);

        // Only separators go; everything else stays, in its order.
        expectSameText("characters other than separators", withoutSeparators(path, separator),
                       withoutSeparators(normalized, separator));
        // Never longer, except that with '\' a single leading one becomes two.
        const bool leadingSingleBackslash = separator == QChar(u'\\') &&
                                            path.startsWith(separator) &&
                                            !path.startsWith(QString(2, separator));
        if (normalized.size() > path.size() + (leadingSingleBackslash ? 1 : 0))
            failCheck(QStringLiteral("normalising made \"%1\" longer: \"%2\"")
                          .arg(excerpt(path, 0, 80), excerpt(normalized, 0, 80)));
        // '/' leaves no doubled separator, so a second pass changes nothing; '\' keeps its
        // leading pair however often it runs.
        const QString twice = NormalizePath(normalized, separator);
        if (separator == QChar(u'/'))
            expectSameText("normalised twice with '/'", normalized, twice);
        else if (path.startsWith(separator) && !twice.startsWith(QString(2, separator)))
            failCheck(QStringLiteral("a second pass lost the leading pair of \"%1\": \"%2\"")
                          .arg(excerpt(normalized, 0, 80), excerpt(twice, 0, 80)));
    }
    return 0;
}
