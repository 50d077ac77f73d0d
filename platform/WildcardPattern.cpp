// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WildcardPattern.h"

#include "platform/FileSystem.h"

namespace {

// The length of the character that starts at `at` (one byte where the bytes are no UTF-8).
size_t characterLength(std::string_view text, size_t at, bool utf8) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (!utf8 || lead < 0xC0)
        return 1;
    const size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    size_t n = 1;
    while (n < wanted && at + n < text.size() &&
           (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n == wanted ? n : 1;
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
