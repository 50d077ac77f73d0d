// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the controls, boxes and the clipboard show a text the program holds: a path's bytes that
// are no text in the code page (CodePage::decodeName) show as the replacement mark, and an
// absurdly long line by its beginning.

// Controls show at most this many characters of one line of text. Laying out a line costs in
// proportion to its length, and no path on this platform is longer (PATH_MAX is 4096 bytes), so
// only a text that names no file is ever cut.
inline constexpr qsizetype DisplayLength = 4096;

// The text with every byte that is no text shown as the replacement mark, whole.
QString withReplacementMarks(QString text);

// The line as a control shows it: whole when it fits in DisplayLength characters, otherwise its
// first DisplayLength characters followed by an ellipsis that tells that it goes on.
QString displayPrefix(const QString& line);

// The same for every line of a text whose lines end at LF.
QString displayLines(const QString& text);
