// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Clipboard;
class QMimeData;
class Shell;

// What the lists' context menus and the results list's drag do with entries, which are paths.

// Hands the file to the desktop's default application; false, and nothing handed over, when the
// name no longer exists.
bool OpenEntry(Shell& shell, const QString& path);
// Shows the file selected in the file manager (or opens its folder); false, and nothing shown,
// when the name no longer exists.
bool ShowEntryInFolder(Shell& shell, const QString& path);
// Puts the paths on the clipboard, one per line; false when the clipboard stayed busy.
bool CopyEntryPaths(Clipboard& clipboard, const QStringList& paths);
// What a drag of the entries to another program carries: their file URLs (text/uri-list, each
// name's bytes percent-encoded) and, for programs that take only text, their paths one per line.
QMimeData* EntriesDragData(const QStringList& paths);
// The message that an entry's name no longer exists.
QString MissingEntryMessage(const QString& path);
