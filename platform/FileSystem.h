#pragma once

#include <QByteArray>
#include <QString>

// The path in the bytes the file system takes.
QByteArray nativePath(const QString& path);

// True when the path's last-modification time can be read. Never fails.
bool PathExists(const QString& path);

// File attribute bits as the program compares them. On POSIX: 16 for a directory, 2 for a name
// that begins with '.', 32 for a regular file, 1024 for a symbolic link (with 16 or 32 for what
// it points to); 4 (system) never occurs.
namespace FileAttribute {
inline constexpr int Hidden = 2;
inline constexpr int System = 4;
inline constexpr int Directory = 16;
inline constexpr int Archive = 32;
inline constexpr int ReparsePoint = 1024;
} // namespace FileAttribute

// The attribute value of a path; fails with the platform error when it cannot be read.
int fileAttributes(const QString& path);

// Matches a file name against a wildcard pattern of '*' and '?'. As users of the folder scan
// expect, "*.*" matches every name, also one without a dot.
bool matchesWildcard(const QString& name, const QString& pattern);
