// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/documents/ContentKind.h"

ContentKind kindOf(std::string_view head) {
    using namespace std::string_view_literals;
    // Only prefixes are compared, so a head shorter than a mark never matches it.
    if (head.starts_with("%PDF-"sv))
        return ContentKind::Pdf;
    if (head.starts_with("PK\x03\x04"sv))
        return ContentKind::Zip;
    if (head.starts_with("\x1F\x8B"sv) || head.starts_with("BZh"sv) ||
        head.starts_with("\xFD"
                         "7zXZ\x00"sv) ||
        head.starts_with("\x28\xB5\x2F\xFD"sv))
        return ContentKind::Compressed;
    // Anything unmatched, an empty head included, is judged by its plain bytes.
    return ContentKind::Plain;
}
