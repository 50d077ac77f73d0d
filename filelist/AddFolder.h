#pragma once

#include <QString>
#include <QStringList>

// The file tests and the folder listing that the folder scan, dropped folders and the sample
// files share.

// True when the path names an existing regular file (a link to one counts). Folders, FIFOs,
// devices and anything that cannot be looked up count as false. Never fails.
bool FileExists(const QString& path);

// True when the path's attributes can be read and carry the directory bit. Never fails.
bool IsDirectory(const QString& path);

// The names (without folder) of the folder's files that match the pattern and pass FileExists,
// hidden files included, subfolders excluded, sorted by their bytes so that every run lists
// them in the same order. Empty when there are none or the folder cannot be listed.
QStringList GetFiles(const QString& folder, const QString& pattern);
