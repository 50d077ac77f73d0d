#include "results/ResultsEditing.h"

#include "platform/ListItems.h"

void RemoveSelectedEntry(ListItems& list, int selected) {
    if (list.count() == 0 || selected == 0)
        return;
    list.remove(selected);
}
