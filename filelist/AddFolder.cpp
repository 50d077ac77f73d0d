#include "filelist/AddFolder.h"

#include "filelist/NormalizePath.h"
#include "platform/FileDialogs.h"
#include "platform/FileSystem.h"
#include "platform/ListView.h"
#include "platform/PlatformError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Paths and names this long or longer do not fit the file system's path buffers.
constexpr qsizetype kPathLimit = PATH_MAX;

// The attribute values of hidden system folders (with and without the link bit) and of hidden
// files, compared with the whole value. On POSIX the system bit never occurs, so the two folder
// values never match; they stay so that a platform that has the bit behaves as expected.
constexpr int kHiddenSystemFolder =
    FileAttribute::Hidden | FileAttribute::System | FileAttribute::Directory;
constexpr int kHiddenSystemFolderLink = kHiddenSystemFolder | FileAttribute::ReparsePoint;
constexpr int kHiddenFile = FileAttribute::Hidden | FileAttribute::Archive;

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A name whose bytes are no text in the file system's encoding cannot be turned into a path
// that names it again.
bool decodable(const char* name, size_t length) {
    return QByteArrayView(name, static_cast<qsizetype>(length)).isValidUtf8();
}

QString decodeName(const std::string& raw) {
    return QFile::decodeName(
        QByteArray::fromRawData(raw.data(), static_cast<qsizetype>(raw.size())));
}

// The pattern as the file system's bytes; empty when it matches every name.
QByteArray nativePattern(const QString& pattern) {
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*"))
        return {};
    return nativePath(pattern);
}

bool matches(const QByteArray& pattern, const char* name) {
    return pattern.isEmpty() || ::fnmatch(pattern.constData(), name, 0) == 0;
}

// One file of a folder listing, with what FileExists and the attribute value would say of it.
struct ListedFile {
    std::string name;
    bool exists = false;
    int attributes = 0;
};

// The entries of a folder that are not directories and match the pattern, sorted by their bytes.
// The listing's entry types save a lookup per ordinary file; links and unknown types are looked
// up. Empty when the folder cannot be listed.
std::vector<ListedFile> listFiles(const QString& folder, const QString& pattern) {
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    DirHandle dir(::opendir(nativePath(prefix).constData()));
    if (!dir)
        return {};
    const QByteArray wanted = nativePattern(pattern);
    const int fd = ::dirfd(dir.get());
    std::vector<ListedFile> files;
    while (const dirent* e = ::readdir(dir.get())) {
        if (e->d_type == DT_DIR || isDotOrDotDot(e->d_name) || !matches(wanted, e->d_name))
            continue;
        const size_t length = std::strlen(e->d_name);
        ListedFile f;
        f.name.assign(e->d_name, length);
        if (e->d_name[0] == '.')
            f.attributes |= FileAttribute::Hidden;
        if (!decodable(e->d_name, length)) {
            files.push_back(std::move(f));
            continue;
        }
        struct stat st {};
        if (e->d_type == DT_REG) {
            st.st_mode = S_IFREG;
        } else if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            st.st_mode = 0;
        } else if (S_ISLNK(st.st_mode)) {
            f.attributes |= FileAttribute::ReparsePoint;
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                st.st_mode = 0;
        }
        if (S_ISREG(st.st_mode)) {
            f.exists = true;
            f.attributes |= FileAttribute::Archive;
        } else if (S_ISDIR(st.st_mode)) {
            f.attributes |= FileAttribute::Directory;
        }
        files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    return files;
}

// One subfolder of a folder listing, links to folders included, with the directory it names.
struct ListedFolder {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
};

// The subfolders of a folder in the byte order of their names, and the error number that ended
// the listing early (0 when none). The subfolders found before an error stay.
struct SubfolderListing {
    std::vector<ListedFolder> folders;
    int error = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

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

SubfolderListing listSubfolders(const QString& folder) {
    SubfolderListing out;
    DirHandle dir(::opendir(nativePath(folder).constData()));
    if (!dir) {
        out.error = listingErrorNumber(errno);
        return out;
    }
    const int fd = ::dirfd(dir.get());
    struct stat self {};
    if (::fstat(fd, &self) == 0) {
        out.device = self.st_dev;
        out.inode = self.st_ino;
    }
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir.get());
        if (e == nullptr) {
            if (errno != 0)
                out.error = listingErrorNumber(errno);
            break;
        }
        if (e->d_type == DT_REG || e->d_type == DT_FIFO || e->d_type == DT_SOCK ||
            e->d_type == DT_CHR || e->d_type == DT_BLK || isDotOrDotDot(e->d_name))
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISDIR(st.st_mode))
            continue;
        out.folders.push_back({std::string(e->d_name), st.st_dev, st.st_ino});
    }
    std::sort(out.folders.begin(), out.folders.end(),
              [](const ListedFolder& a, const ListedFolder& b) { return a.name < b.name; });
    return out;
}

// The root folder, in any of the forms the walk builds of it ("/", "//").
bool isDriveRoot(const QString& folder) {
    return !folder.isEmpty() && std::all_of(folder.begin(), folder.end(),
                                            [](QChar c) { return c == nativeSeparator(); });
}

// The attribute value of a folder of the folder list, whose paths end in a separator.
int folderAttributes(const QString& folder) {
    return fileAttributes(folder.endsWith(nativeSeparator()) ? folder.chopped(1) : folder);
}

bool walkedInto(const QString& folder) {
    if (isDriveRoot(folder))
        return true;
    const int attributes = folderAttributes(folder);
    return attributes != kHiddenSystemFolderLink && attributes != kHiddenSystemFolder;
}

} // namespace

bool FileExists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const QString& path) {
    try {
        return (fileAttributes(path) & FileAttribute::Directory) != 0;
    } catch (...) {
        return false;
    }
}

QStringList GetFiles(const QString& folder, const QString& pattern) {
    QStringList out;
    for (const ListedFile& f : listFiles(folder, pattern))
        if (f.exists)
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
    const StatementGuard& statement = walk.report();
    FolderList found;
    qsizetype i = 0;
    while (i < folders.size()) {
        const QString folder = folders[i];
        bool isFolder = false;
        statement(108, [&] { isFolder = IsDirectory(folder); });
        if (!isFolder) {
            ++i;
            continue;
        }
        bool tooLong = false;
        statement(110, [&] { tooLong = nativePath(folder).size() >= kPathLimit; });
        if (tooLong) {
            ++i;
            continue;
        }
        statement(114, [&] { walk.loop().yield(); });
        bool listed = false;
        statement(116, [&] { listed = walkedInto(folder); });
        if (!listed) {
            ++i;
            continue;
        }
        SubfolderListing listing;
        statement(118, [&] { listing = listSubfolders(folder); });
        if (listing.device != 0 || listing.inode != 0)
            walk.firstMeeting(listing.device, listing.inode);
        for (const ListedFolder& sub : listing.folders) {
            statement(120, [&] { walk.loop().yield(); });
            statement(122, [&] {
                const QString name = decodeName(sub.name);
                if (static_cast<qsizetype>(sub.name.size()) >= kPathLimit ||
                    !decodable(sub.name.data(), sub.name.size()) ||
                    HasUnusableChars(name, walk.codePage()) || name.contains(QLatin1Char('?')) ||
                    name == QStringLiteral(".") || name == QStringLiteral(".."))
                    return;
                if (!walk.firstMeeting(sub.device, sub.inode))
                    return;
                found << folder + name + nativeSeparator();
            });
        }
        // A folder that cannot be read or is gone is dropped from the list with its files; any
        // other failure only ends its listing.
        if (listing.error == PlatformError::PermissionDenied ||
            listing.error == PlatformError::PathNotFound) {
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
        bool isFolder = false;
        statement(154, [&] { isFolder = IsDirectory(path); });
        if (!isFolder)
            continue;
        statement(156, [&] { walk.loop().yield(); });
        bool kept = false;
        statement(158, [&] { kept = walkedInto(path); });
        if (kept)
            statement(160, [&] { folders << path; });
    }
}

void AddFilesInFolderTree(const QString& root, const QString& pattern, ListView& list,
                          FolderWalk& walk, const StatementGuard& statement) {
    const QChar sep = nativeSeparator();
    FolderList folders;
    statement(110, [&] { folders = FolderList{root + sep}; });
    statement(112, [&] { GetSubDirectories2016(folders, true, walk); });
    QStringList rows;
    // Rows reach the list only when the whole tree is collected, in one batch: the view then
    // takes them as one insertion, whatever their number.
    struct AppendOnExit {
        ListView& list;
        QStringList& rows;
        ~AppendOnExit() {
            if (!rows.isEmpty())
                list.addItems(std::move(rows));
        }
    } appendOnExit{list, rows};
    for (const QString& folder : std::as_const(folders)) {
        QString path;
        statement(116, [&] { path = folder.chopped(1); });
        std::vector<ListedFile> files;
        statement(118, [&] { files = listFiles(path, pattern); });
        statement(126, [&] {
            for (const ListedFile& file : files) {
                // GetFiles' own test, then the collection's: no '~' names (editors' lock files),
                // existing files only, no hidden files.
                if (!file.exists || file.name.front() == '~' || file.attributes == kHiddenFile)
                    continue;
                rows << NormalizePath(path + sep + decodeName(file.name), sep);
            }
        });
    }
}
