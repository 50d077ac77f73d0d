// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/DirectoryListing.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/FileSystemCaller.h"
#include "platform/Guard.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>

class FileDialogs;
class ListItems;

// The folder listing that the folder scan, dropped folders and the sample files share, and the
// folder walk itself. Their file tests, FileExists and IsDirectory, are the file system's.

// The names (without folder) of the folder's files that match the pattern and pass FileExists,
// hidden files included, subfolders excluded, sorted by their bytes so that every run lists
// them in the same order. Empty when there are none or the folder cannot be listed.
QStringList GetFiles(const QString& folder, const QString& pattern);

// True when a character of the name has a code below 32, from 127 to 159, or is '?' (which is
// also what a character that the code page cannot represent turns into). The walk skips a folder
// with such a name together with everything below it.
bool HasUnusableChars(const QString& name, const CodePage& codePage);

// The folder browser: the chosen folder, or empty when the user cancels.
QString BrowseForFolder(FileDialogs& dialogs, const QString& prompt, const QString& initialFolder);

// An ordered list of folder paths, each ending in a separator; duplicates allowed.
using FolderList = QStringList;

// One walk over a folder tree: what it needs of the window and what it has met so far.
// A directory that a symbolic link (or a bind mount) makes reachable twice is listed only the
// first time it is met, so a link back up the tree neither loops nor multiplies the rows.
class FolderWalk {
  public:
    // `report` guards the walk's own statements under its own location.
    FolderWalk(EventLoop& loop, const CodePage& codePage, Guard report);
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    EventLoop& loop() { return loop_; }
    // Every call of the walk on the file system goes through it, off the window's thread.
    FileSystemCaller& fileSystem() { return fileSystem_; }
    const CodePage& codePage() const { return codePage_; }
    const Guard& report() const { return report_; }
    // Records a directory as met; false when it was met before in this walk.
    bool firstMeeting(const FileIdentity& directory) { return met_.insert(directory).second; }

    // The attribute value of a folder the walk has found, as the listing of its parent gave it;
    // -1 for a folder it has not found.
    int foundAttributes(const QString& folder) const { return found_.value(folder, -1); }
    void found(const QString& folder, int attributes) { found_.insert(folder, attributes); }
    // What the read of a listed folder found, kept so that the collection of the folder's files
    // does not read it again; handed out once.
    void keepFiles(const QString& folder, DirectoryListing&& contents);
    bool takeFiles(const QString& folder, DirectoryListing& contents);

  private:
    EventLoop& loop_;
    FileSystemCaller fileSystem_{loop_};
    const CodePage& codePage_;
    Guard report_;
    std::set<FileIdentity> met_;
    QHash<QString, int> found_;
    QHash<QString, std::shared_ptr<DirectoryListing>> files_;
};

// Appends to `folders` the accepted subfolders of the folders in it, level by level: first the
// entries it held, then every folder one level below them grouped by parent, then two levels
// below, and so on; at every depth when `recursive` is true. Subfolders come in the byte order of
// their names. A folder that cannot be listed (denied, or gone) is removed from the list without
// a message. Yields to the event loop once per folder listed, per subfolder examined and per
// folder kept.
void GetSubDirectories2016(FolderList& folders, bool recursive, FolderWalk& walk);

// Adds the accepted files of the tree below `root` that match `pattern` to the list, folder by
// folder, level by level: names starting with '~', names that are no existing file and hidden
// files (attribute value 34) are left out. `statement` guards the numbered statements of the
// collection (the caller's location); the walk reports under its own.
void AddFilesInFolderTree(const QString& root, const QString& pattern, ListItems& list,
                          FolderWalk& walk, const Guard& statement);
