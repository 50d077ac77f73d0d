// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DirectoryListing.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Closes the DIR on every way out of readDirectory, the early return on a failed open included.
struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Matches only the exact names "." and ".."; "...", ".x" and the like are kept.
bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Denied access maps to 70 and a missing or non-folder path to 76; every other errno goes through
// PlatformError::fromErrno.
int listingErrorNumber(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
        return PlatformError::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return PlatformError::PathNotFound;
    default:
        return PlatformError::fromErrno(err).number();
    }
}

FileIdentity identityOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// What an entry is: the attribute value, and the mode of what it names (links followed), from
// the listing's entry type where it tells enough (an ordinary file or a folder).
struct EntryKind {
    int attributes = 0;
    mode_t mode = 0;
};

// Only a link or an unknown entry type costs a lookup. A link is marked ReparsePoint and takes its
// target's mode, or 0 when the target is gone. When even the lookup of the link itself fails, the
// mode stays 0, so the entry is neither file nor folder.
EntryKind classify(int folderFd, const dirent* e) {
    EntryKind k;
    // "." and ".." never get here; the caller skips them.
    if (e->d_name[0] == '.')
        k.attributes |= FileAttribute::Hidden;
    struct stat st {};
    if (e->d_type == DT_REG) {
        k.mode = S_IFREG;
    } else if (e->d_type == DT_DIR) {
        k.mode = S_IFDIR;
    } else if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) {
        k.mode = 0; // pipes, sockets, devices: neither
    } else if (::fstatat(folderFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        k.mode = st.st_mode;
        if (S_ISLNK(st.st_mode)) {
            k.attributes |= FileAttribute::ReparsePoint;
            k.mode = ::fstatat(folderFd, e->d_name, &st, 0) == 0 ? st.st_mode : 0;
        }
    }
    if (S_ISREG(k.mode))
        k.attributes |= FileAttribute::Archive;
    else if (S_ISDIR(k.mode))
        k.attributes |= FileAttribute::Directory;
    return k;
}

bool byName(const DirectoryEntry& a, const DirectoryEntry& b) {
    return a.name < b.name;
}

} // namespace

DirectoryListing readDirectory(const QString& folder, bool identify) {
    DirectoryListing out;
    // When the folder cannot be opened, the listing is returned empty, with only its error set.
    DirHandle dir(::opendir(nativePath(folder).constData()));
    if (!dir) {
        out.error = listingErrorNumber(errno);
        return out;
    }
    const int fd = ::dirfd(dir.get());
    struct stat self {};
    // A failed fstat leaves the identity empty rather than failing the read.
    if (identify && ::fstat(fd, &self) == 0)
        out.identity = identityOf(self);
    // Left unset until the first regular file, and then decided once for the whole folder.
    std::optional<bool> enterable;
    struct stat st {};
    for (;;) {
        // readdir returns null both at the end and on an error; only a nonzero errno tells them
        // apart.
        errno = 0;
        const dirent* e = ::readdir(dir.get());
        if (e == nullptr) {
            if (errno != 0)
                out.error = listingErrorNumber(errno);
            break;
        }
        if (isDotOrDotDot(e->d_name))
            continue;
        DirectoryEntry entry{std::string(e->d_name, std::strlen(e->d_name)), false, 0, {}};
        const EntryKind k = classify(fd, e);
        entry.attributes = k.attributes;
        if (!S_ISDIR(k.mode)) {
            // A folder that can be listed but not entered lists names that FileExists cannot
            // look up: one lookup tells for all of them.
            if (S_ISREG(k.mode) && !enterable)
                enterable = ::fstatat(fd, e->d_name, &st, 0) == 0 || errno != EACCES;
            entry.isFile = S_ISREG(k.mode) && *enterable;
            out.files.push_back(std::move(entry));
            continue;
        }
        if (identify) {
            // Only with identification is a subfolder looked up; one whose lookup fails is left
            // out of the listing.
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                continue; // gone since the read
            entry.identity = identityOf(st);
        }
        out.folders.push_back(std::move(entry));
    }
    // std::string compares chars as unsigned, so names fall in byte order.
    std::sort(out.files.begin(), out.files.end(), byName);
    std::sort(out.folders.begin(), out.folders.end(), byName);
    return out;
}
