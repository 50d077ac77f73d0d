// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One read of a folder: what each entry is, from the listing's entry type where it tells enough
// and from a lookup where it does not, so that a folder of many plain files costs one pass.

// Which directory or file a path names, links followed.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

struct DirectoryEntry {
    std::string name; // the name's bytes as the file system holds them
    // What FileExists would say of the entry: a regular file, or a link to one.
    bool isFile = false;
    // The attribute value (see FileAttribute) of the entry.
    int attributes = 0;
    // For a subfolder read with identification: the directory it names.
    FileIdentity identity;
};

struct DirectoryListing {
    // The entries that are no folders, and the subfolders (links to folders included), each in
    // the byte order of their names. "." and ".." are left out.
    std::vector<DirectoryEntry> files;
    std::vector<DirectoryEntry> folders;
    // The platform error number that ended the read early, 0 when none: 70 for a folder that
    // may not be read, 76 for one that is gone; what was read before it stays.
    int error = 0;
    // The folder itself, when read with identification.
    std::optional<FileIdentity> identity;
};

// Reads the folder once. `identify`: also look up which directory the folder and each subfolder
// names (a walk that must meet no directory twice needs it; a plain listing of files does not).
DirectoryListing readDirectory(const QString& folder, bool identify);
