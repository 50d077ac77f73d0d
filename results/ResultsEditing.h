#pragma once

class ListView;

// The key code of the Delete key, the one key that removes a result.
inline constexpr int DeleteKeyCode = 46;

// Removes the list's selected row, if there is one; an empty list or no selection is left alone.
// The caller refuses this while a long operation shows the hourglass.
void RemoveSelectedEntry(ListView& list);
