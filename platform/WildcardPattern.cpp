// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WildcardPattern.h"

#include "platform/FileSystem.h"
#include "platform/Utf8Decoder.h"

namespace {

// The length of the character that starts at `at`: one byte where the names are no UTF-8 or
// the bytes there are none.
size_t characterLength(std::string_view text, size_t at, bool utf8) {
    return utf8 ? decodeUtf8Sequence(text.substr(at)).length : 1;
}

} // namespace

WildcardPattern::WildcardPattern(const QString& pattern) {
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) {
        all_ = true;
        return;
    }
    bytes_ = nativePath(pattern);
    utf8_ = nativeNamesAreUtf8();
    const QByteArrayView tail = QByteArrayView(bytes_).sliced(qMin<qsizetype>(1, bytes_.size()));
    suffixOnly_ = bytes_.startsWith('*') && !tail.contains('*') && !tail.contains('?');
}

bool WildcardPattern::matches(std::string_view name) const {
    if (all_)
        return true;
    const std::string_view pattern(bytes_.constData(), static_cast<size_t>(bytes_.size()));
    if (suffixOnly_) {
        const size_t n = pattern.size() - 1;
        return name.size() >= n && name.compare(name.size() - n, n, pattern.substr(1)) == 0;
    }
    // The classic walk with one remembered star: on a mismatch the last star takes one more
    // character, so the cost stays proportional to the lengths multiplied, never exponential.
    size_t p = 0, t = 0;
    size_t starP = std::string_view::npos, starT = 0;
    while (t < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            t += characterLength(name, t, utf8_);
        } else if (p < pattern.size() && pattern[p] == name[t]) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            starT += characterLength(name, starT, utf8_);
            t = starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
