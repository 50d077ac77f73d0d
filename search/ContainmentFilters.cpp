#include "search/ContainmentFilters.h"

#include "platform/ListView.h"

#include <vector>

namespace {

void removeEntriesWhere(ListView& list, const QString& text, bool removeWhenFound) {
    const QString lowered = text.toLower();
    const int count = list.itemCount();
    std::vector<int> positions;
    for (int i = 1; i <= count; ++i) {
        const bool found = list.itemText(i).toLower().contains(lowered);
        if (found == removeWhenFound)
            positions.push_back(i);
    }
    list.removeItems(positions);
}

} // namespace

void RemoveEntriesContaining(ListView& list, const QString& text) {
    removeEntriesWhere(list, text, true);
}

void RemoveEntriesNotContaining(ListView& list, const QString& text) {
    removeEntriesWhere(list, text, false);
}
