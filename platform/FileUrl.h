// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The file URL of a path, built from the path's own bytes, each byte outside the unreserved
// set percent-encoded: a name that is no text in any code page, or holds '#', '?', '%' or a line
// break, reaches the desktop's opener exactly, and nothing in it can act as part of a command.
QUrl fileUrlOfPath(const QString& path);
// The file URL of the folder that holds a path.
QUrl folderUrlOfPath(const QString& path);
