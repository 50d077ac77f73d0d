#pragma once

#include <QByteArray>
#include <QString>

// The path in the bytes the file system takes.
QByteArray nativePath(const QString& path);

// True when the path's last-modification time can be read. Never fails.
bool PathExists(const QString& path);
