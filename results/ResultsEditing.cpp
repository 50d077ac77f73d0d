// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsEditing.h"

#include "platform/ListItems.h"

void RemoveSelectedEntry(ListItems& list, int selected) {
    // An empty list has no selection.
    if (selected != 0)
        list.remove(selected);
}
