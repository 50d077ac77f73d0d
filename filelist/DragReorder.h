#pragma once

class ListView;

// Reordering the input list by dragging: while the button is held, the dragged entry's text is
// exchanged with the text of each entry the pointer reaches, so the text travels with the
// pointer and the entries it passes move up or down one place.

// The pointer's screen rows above and below which a drag scrolls the list towards the next entry.
inline constexpr int ScrollUpBelowRow = 305;
inline constexpr int ScrollDownFromRow = 365;

// Moves the dragged text onto the hovered entry (positions from 1, 0 for none) and returns the
// position that now holds it. Nothing happens, and the dragged position stays, when either is
// none or gone, or when both texts are equal. After an exchange the hovered entry is selected and
// the list scrolls one entry up or down depending on the pointer's row on the screen.
int DragOverEntry(ListView& list, int draggedEntry, int hoveredEntry, int screenRow);
