#include "filelist/DragReorder.h"

#include "platform/ListView.h"

int DragOverEntry(ListView& list, int draggedEntry, int hoveredEntry, int screenRow) {
    const int count = list.itemCount();
    // A position kept from an earlier drag may have gone with the entries removed since.
    if (hoveredEntry < 1 || draggedEntry < 1 || hoveredEntry > count || draggedEntry > count)
        return draggedEntry;
    const QString dragged = list.itemText(draggedEntry);
    const QString hovered = list.itemText(hoveredEntry);
    if (dragged == hovered)
        return draggedEntry;
    list.setItemText(draggedEntry, hovered);
    list.setItemText(hoveredEntry, dragged);
    list.select(hoveredEntry);
    if (screenRow < ScrollUpBelowRow && hoveredEntry >= 2)
        list.ensureItemVisible(hoveredEntry - 1);
    else if (screenRow >= ScrollDownFromRow && count >= hoveredEntry + 1)
        list.ensureItemVisible(hoveredEntry + 1);
    return hoveredEntry;
}
