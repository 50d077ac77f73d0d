// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ListItems;

// Reordering the input list by dragging: while the button is held, the dragged entry's text is
// exchanged with the text of each entry the pointer reaches, so the text travels with the
// pointer and the entries it passes move up or down one place.

// The pointer's screen rows above and below which a drag scrolls the list towards the next entry.
inline constexpr int ScrollUpBelowRow = 305;
inline constexpr int ScrollDownFromRow = 365;

// One step of a drag, for the view to show: positions from 1, 0 for none.
struct DragStep {
    // The position that now holds the dragged text.
    int draggedEntry = 0;
    // The entry to select, and the one to scroll into view after it.
    int selectEntry = 0;
    int showEntry = 0;
};

// Moves the dragged text onto the hovered entry. Nothing happens, and the dragged position
// stays, when either is none or gone, or when both texts are equal. After an exchange the
// hovered entry is to be selected and the list scrolled one entry up or down depending on the
// pointer's row on the screen.
DragStep DragOverEntry(ListItems& list, int draggedEntry, int hoveredEntry, int screenRow);
