// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/AddFolder.h"

#include "filelist/RowsAppendedOnExit.h"
#include "platform/FileDialogs.h"
#include "platform/FileSystem.h"
#include "platform/ListItems.h"
#include "platform/PathNames.h"
#include "platform/PlatformError.h"

#include "platform/WildcardPattern.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The attribute values of hidden system folders (with and without the link bit) and of hidden
// files, compared with the whole value. On POSIX the system bit never occurs, so the two folder
// values never match; they stay so that a platform that has the bit behaves as expected.
constexpr int kHiddenSystemFolder =
    FileAttribute::Hidden | FileAttribute::System | FileAttribute::Directory;
constexpr int kHiddenSystemFolderLink = kHiddenSystemFolder | FileAttribute::ReparsePoint;
constexpr int kHiddenFile = FileAttribute::Hidden | FileAttribute::Archive;

// The root folder, in any of the forms the walk builds of it ("/", "//").
bool isDriveRoot(const QString& folder) {
    return !folder.isEmpty() && std::all_of(folder.begin(), folder.end(),
                                            [](QChar c) { return c == nativeSeparator(); });
}

// A folder of the folder list (its path ends in a separator) is a folder: the listing of its
// parent said so, or a lookup does.
bool isFolder(const QString& folder, FolderWalk& walk) {
    return walk.foundAttributes(folder) >= 0 ||
           walk.fileSystem()([&] { return IsDirectory(folder); });
}

// Whether the walk lists a folder's subfolders and keeps it: hidden system folders are left
// out with everything below them, a root folder never is.
bool walkedInto(const QString& folder, FolderWalk& walk) {
    if (isDriveRoot(folder))
        return true;
    int attributes = walk.foundAttributes(folder);
    if (attributes < 0)
        attributes = walk.fileSystem()([&] { return fileAttributes(folder.chopped(1)); });
    return attributes != kHiddenSystemFolderLink && attributes != kHiddenSystemFolder;
}

QString decodeName(const std::string& name) {
    return pathFromNative(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
}

// The folder's path and a name of it, with a single allocation for the common plain name.
QString joined(const QString& prefix, const std::string& name) {
    if (!isAscii(name))
        return prefix + decodeName(name);
    QString path;
    path.reserve(prefix.size() + static_cast<qsizetype>(name.size()));
    path += prefix;
    path += QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
    return path;
}

} // namespace

FolderWalk::FolderWalk(EventLoop& loop, const CodePage& codePage, Guard report)
    : loop_(loop), codePage_(codePage), report_(std::move(report)) {}

FolderWalk::~FolderWalk() = default;

void FolderWalk::keepFiles(const QString& folder, DirectoryListing&& contents) {
    files_.insert(folder, std::make_shared<DirectoryListing>(std::move(contents)));
}

bool FolderWalk::takeFiles(const QString& folder, DirectoryListing& contents) {
    const auto kept = files_.find(folder);
    if (kept == files_.end())
        return false;
    contents = std::move(**kept);
    files_.erase(kept);
    return true;
}

QStringList GetFiles(const QString& folder, const QString& pattern) {
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const WildcardPattern wanted(pattern);
    QStringList out;
    for (const DirectoryEntry& f : readDirectory(prefix, false).files)
        if (f.isFile && wanted.matches(f.name))
            out << decodeName(f.name);
    return out;
}

bool HasUnusableChars(const QString& name, const CodePage& codePage) {
    for (const char32_t ch : name.toUcs4()) {
        const int code = codePage.codeOf(ch);
        if (code < 32 || (code >= 127 && code <= 159) || code == '?')
            return true;
    }
    return false;
}

QString BrowseForFolder(FileDialogs& dialogs, const QString& prompt, const QString& initialFolder) {
    QString chosen = dialogs.browseForFolder(prompt, initialFolder);
    const qsizetype nul = chosen.indexOf(QChar(u'\0'));
    if (nul >= 0)
        chosen.truncate(nul);
    return chosen;
}

void GetSubDirectories2016(FolderList& folders, bool recursive, FolderWalk& walk) {
    const Guard& statement = walk.report();
    FolderList found;
    qsizetype i = 0;
    while (i < folders.size()) {
        const QString folder = folders[i];
        bool listable = false;
        statement(108, [&] { listable = isFolder(folder, walk); });
        if (!listable) {
            ++i;
            continue;
        }
        statement(110, [&] { listable = nativePath(folder).size() < pathLengthLimit(); });
        if (!listable) {
            ++i;
            continue;
        }
        statement(114, [&] { walk.loop().yield(); });
        statement(116, [&] { listable = walkedInto(folder, walk); });
        if (!listable) {
            ++i;
            continue;
        }
        DirectoryListing contents;
        statement(118, [&] {
            contents = walk.fileSystem()([&] { return readDirectory(folder, true); });
        });
        if (contents.identity)
            walk.firstMeeting(*contents.identity);
        for (const DirectoryEntry& sub : contents.folders) {
            statement(120, [&] { walk.loop().yield(); });
            statement(122, [&] {
                const QString name = decodeName(sub.name);
                if (static_cast<qsizetype>(sub.name.size()) >= pathLengthLimit() ||
                    HasUnusableChars(name, walk.codePage()) || name.contains(QLatin1Char('?')) ||
                    name == QStringLiteral(".") || name == QStringLiteral(".."))
                    return;
                if (!walk.firstMeeting(sub.identity))
                    return;
                const QString path = folder + name + nativeSeparator();
                found << path;
                walk.found(path, sub.attributes);
            });
        }
        const int error = contents.error;
        walk.keepFiles(folder, std::move(contents));
        // A folder that cannot be read or is gone is dropped from the list with its files; any
        // other failure only ends its listing.
        if (error == PlatformError::PermissionDenied || error == PlatformError::PathNotFound) {
            const qsizetype first = folders.indexOf(folder);
            if (first >= 0) {
                folders.removeAt(first);
                continue; // the folder that followed now stands at i
            }
        }
        ++i;
    }
    if (recursive && !found.isEmpty())
        statement(150, [&] { GetSubDirectories2016(found, true, walk); });
    for (const QString& path : std::as_const(found)) {
        bool kept = false;
        statement(154, [&] { kept = isFolder(path, walk); });
        if (!kept)
            continue;
        statement(156, [&] { walk.loop().yield(); });
        statement(158, [&] { kept = walkedInto(path, walk); });
        if (kept)
            statement(160, [&] { folders << path; });
    }
}

void AddFilesInFolderTree(const QString& root, const QString& pattern, ListItems& list,
                          FolderWalk& walk, const Guard& statement) {
    const QChar sep = nativeSeparator();
    FolderList folders;
    statement(110, [&] { folders = FolderList{root + sep}; });
    statement(112, [&] { GetSubDirectories2016(folders, true, walk); });
    const WildcardPattern wanted(pattern);
    QStringList rows;
    // Rows reach the list only when the whole tree is collected.
    const RowsAppendedOnExit appendOnExit(list, rows);
    for (const QString& folder : std::as_const(folders)) {
        QString prefix;
        statement(116, [&] { prefix = folder.chopped(1) + sep; });
        DirectoryListing contents;
        statement(118, [&] {
            if (!walk.takeFiles(folder, contents))
                contents = walk.fileSystem()([&] { return readDirectory(prefix, false); });
        });
        statement(126, [&] {
            for (const DirectoryEntry& file : contents.files) {
                // GetFiles' own tests, then the collection's: no '~' names (editors' lock
                // files), existing files only, no hidden files.
                if (!file.isFile || !wanted.matches(file.name) || file.name.front() == '~' ||
                    file.attributes == kHiddenFile)
                    continue;
                rows << NormalizePath(joined(prefix, file.name), sep);
            }
        });
    }
}
