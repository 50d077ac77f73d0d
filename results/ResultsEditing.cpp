#include "results/ResultsEditing.h"

#include "platform/ListView.h"

void RemoveSelectedEntry(ListView& list) {
    if (list.itemCount() == 0)
        return;
    const int selected = list.selectedItem();
    if (selected == 0)
        return;
    list.removeItem(selected);
}
