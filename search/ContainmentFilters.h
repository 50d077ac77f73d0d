// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ListItems;

// The filters that trim a list by a typed text. The test ignores case: both texts are lower-cased
// (Unicode simple case mapping, the same under every locale) and the entry matches when the
// lowered text occurs anywhere in its lowered text, its folders included. The positions are
// collected first and removed in one pass, so a failure while reading removes nothing.

// Removes every entry whose text contains the given text, ignoring case.
void RemoveEntriesContaining(ListItems& list, const QString& text);
// Removes every entry whose text does not contain the given text, ignoring case.
void RemoveEntriesNotContaining(ListItems& list, const QString& text);
