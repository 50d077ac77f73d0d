// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What a file's first bytes say it is. Only the content tells: a name's extension says nothing.
enum class ContentKind { Plain, Pdf, Zip, Compressed };

// The most first bytes kindOf looks at.
inline constexpr size_t ContentKindHeadSize = 8;

ContentKind kindOf(std::string_view head);
