// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ListItems;

// The key code of the Delete key, the one key that removes a result.
inline constexpr int DeleteKeyCode = 46;

// Removes the list's selected entry (its position from the view, 0 for none); an empty list or
// no selection is left alone. The caller refuses this while a long operation shows the
// hourglass.
void RemoveSelectedEntry(ListItems& list, int selected);
