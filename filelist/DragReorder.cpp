// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/DragReorder.h"

#include "platform/ListItems.h"

DragStep DragOverEntry(ListItems& list, int draggedEntry, int hoveredEntry, int screenRow) {
    const int count = list.count();
    // A position kept from an earlier drag may have gone with the entries removed since.
    if (hoveredEntry < 1 || draggedEntry < 1 || hoveredEntry > count || draggedEntry > count)
        return {draggedEntry};
    const QString dragged = list.text(draggedEntry);
    const QString hovered = list.text(hoveredEntry);
    // Exchanging equal texts would change nothing, so the dragged position stays.
    if (dragged == hovered)
        return {draggedEntry};
    // Only the texts move, so the dragged text now stands at hoveredEntry.
    list.setText(draggedEntry, hovered);
    list.setText(hoveredEntry, dragged);
    DragStep step{hoveredEntry, hoveredEntry};
    // Rows below 305 show the entry above and rows from 365 the entry below, except at the list's
    // ends: hovering entry 5 at row 300 shows entry 4.
    if (screenRow < ScrollUpBelowRow && hoveredEntry >= 2)
        step.showEntry = hoveredEntry - 1;
    else if (screenRow >= ScrollDownFromRow && count >= hoveredEntry + 1)
        step.showEntry = hoveredEntry + 1;
    return step;
}
