// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Clipboard;
class EventLoop;
class ListItems;

// Another program may hold the clipboard open for a moment; each action is retried at once,
// up to this many attempts in all.
inline constexpr int ClipboardAttempts = 1000;
// The clipboard format argument that means plain text.
inline constexpr int StandardTextFormat = 0;

// The text of a list for the clipboard: one line per row, the cells in column order, each cell
// but the last padded with spaces to its column's widest text and followed by a tab, trailing
// spaces removed, LF (this system's line end) after every line. Yields to the event loop before
// every cell it reads and before every row it writes; a row that vanished meanwhile fails with a
// platform error.
QString ListClipboardText(const ListItems& list, EventLoop& loop);

// Puts the list's text on the clipboard; a list without rows leaves the clipboard as it was.
void CopyListToClipboard(const ListItems& list, Clipboard& clipboard, EventLoop& loop);

// Empties the clipboard, retrying while it is busy.
void ClearClipboard(Clipboard& clipboard);
// Puts the text on the clipboard, retrying while it is busy; false when every attempt failed.
// Plain text is the only format the program puts there.
bool SetClipboardText(Clipboard& clipboard, const QString& text, int format = StandardTextFormat);
