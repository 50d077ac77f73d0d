// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// A file name pattern as users type it for a folder scan: '*' stands for any run of characters,
// '?' for one character, every other character for itself ('[' and '\' included). "*" and "*.*"
// match every name, also one without a dot, as users of the folder scan expect. Names are
// matched as the file system's bytes, so no name has to be converted to be tested.
class WildcardPattern {
  public:
    explicit WildcardPattern(const QString& pattern);

    bool matches(std::string_view name) const;

  private:
    QByteArray bytes_;
    bool all_ = false;
    bool suffixOnly_ = false; // "*" followed by plain characters: a comparison of the name's end
    bool utf8_ = true;        // '?' takes a whole UTF-8 sequence, else one byte
};
