// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ContainmentFilters.h"

#include "platform/ListItems.h"
#include "search/CaseFolding.h"

#include <vector>

namespace {

void removeEntriesWhere(ListItems& list, const QString& text, bool removeWhenFound) {
    // Lower-cased as the search lower-cases, so a filter and a search agree on what a text
    // contains.
    const QString lowered = foldText(text);
    const int count = list.count();
    std::vector<int> positions;
    for (int i = 1; i <= count; ++i) {
        const bool found = foldText(list.text(i)).contains(lowered);
        if (found == removeWhenFound)
            positions.push_back(i);
    }
    list.removeBatch(positions);
}

} // namespace

void RemoveEntriesContaining(ListItems& list, const QString& text) {
    removeEntriesWhere(list, text, true);
}

void RemoveEntriesNotContaining(ListItems& list, const QString& text) {
    removeEntriesWhere(list, text, false);
}
