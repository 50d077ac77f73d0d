// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the controls, boxes and the clipboard show a text the program holds: a path's bytes that
// are no text in the code page (CodePage::decodeName) show as the replacement mark, an absurdly
// long line by its beginning, and in the controls and boxes a control character (U+0000 to
// U+001F, U+007F) as its symbol of the Control Pictures block (U+2400 on, U+2421 for U+007F), so
// that a name holding a carriage return or a tab is seen as it is. The text itself stays as it
// is; the clipboard takes it whole.

// Controls show at most this many characters of one line of text. Laying out a line costs in
// proportion to its length, and no path on this platform is longer (PATH_MAX is 4096 bytes), so
// only a text that names no file is ever cut.
inline constexpr qsizetype DisplayLength = 4096;

// The text with every byte that is no text shown as the replacement mark, whole.
QString withReplacementMarks(QString text);

// The text with every control character shown as its Control Pictures symbol: a name put into
// a box's text, where its own line breaks would pass for the box's.
QString withControlPictures(QString text);

// The line as a control shows it: whole when it fits in DisplayLength characters, otherwise its
// first DisplayLength characters followed by an ellipsis that tells that it goes on; control
// characters as their symbols.
QString displayPrefix(const QString& line);

// The same for every line of a text whose lines end at LF (the line feeds stay).
QString displayLines(const QString& text);
