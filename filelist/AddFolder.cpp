#include "filelist/AddFolder.h"

#include "filelist/NormalizePath.h"
#include "filelist/RowsAppendedOnExit.h"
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

// What FileExists and the attribute value would say of an entry, from the listing's entry type
// where it tells enough (an ordinary file or a folder), from a lookup where it does not.
struct EntryKind {
    bool isFile = false;
    bool isFolder = false;
    int attributes = 0;
    struct stat target {};
};

EntryKind classify(int folderFd, const dirent* e) {
    EntryKind k;
    if (e->d_name[0] == '.')
        k.attributes |= FileAttribute::Hidden;
    struct stat& st = k.target;
    if (e->d_type == DT_REG) {
        st.st_mode = S_IFREG;
    } else if (e->d_type == DT_DIR) {
        st.st_mode = S_IFDIR;
    } else if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) {
        st.st_mode = 0; // pipes, sockets, devices: neither
    } else if (::fstatat(folderFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        st.st_mode = 0;
    } else if (S_ISLNK(st.st_mode)) {
        k.attributes |= FileAttribute::ReparsePoint;
        if (::fstatat(folderFd, e->d_name, &st, 0) != 0)
            st.st_mode = 0;
    }
    if (S_ISREG(st.st_mode)) {
        k.isFile = true;
        k.attributes |= FileAttribute::Archive;
    } else if (S_ISDIR(st.st_mode)) {
        k.isFolder = true;
        k.attributes |= FileAttribute::Directory;
    }
    return k;
}

// One entry of a folder that is no folder, with what FileExists and the attribute value say.
struct ListedFile {
    std::string name;
    bool exists = false;
    int attributes = 0;
};

// One subfolder of a folder, links to folders included, with the directory it names.
struct ListedFolder {
    std::string name;
    int attributes = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

} // namespace

// Everything one read of a folder gives, each list in the byte order of the names: the entries
// that are no folders, the subfolders, and the error number that ended the read early (0 when
// none); what was read before an error stays.
struct FolderContents {
    std::vector<ListedFile> files;
    std::vector<ListedFolder> folders;
    int error = 0;
    bool identified = false;
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {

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

// Reads a folder once. `identify`: look up which directory each subfolder names (the walk
// needs it to meet no directory twice; a plain listing of files does not).
FolderContents readFolder(const QString& folder, bool identify) {
    FolderContents out;
    DirHandle dir(::opendir(nativePath(folder).constData()));
    if (!dir) {
        out.error = listingErrorNumber(errno);
        return out;
    }
    const int fd = ::dirfd(dir.get());
    struct stat self {};
    if (identify && ::fstat(fd, &self) == 0) {
        out.identified = true;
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
        if (isDotOrDotDot(e->d_name))
            continue;
        const size_t length = std::strlen(e->d_name);
        // A name that is no text in the file system's encoding cannot be turned into a path
        // that names it again: such a file does not exist for us, such a folder is unusable.
        if (!decodable(e->d_name, length)) {
            if (e->d_type != DT_DIR)
                out.files.push_back({std::string(e->d_name, length), false, 0});
            continue;
        }
        EntryKind k = classify(fd, e);
        if (!k.isFolder) {
            out.files.push_back({std::string(e->d_name, length), k.isFile, k.attributes});
            continue;
        }
        ListedFolder sub{std::string(e->d_name, length), k.attributes, 0, 0};
        if (identify) {
            struct stat st {};
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                continue; // gone since the read
            sub.device = st.st_dev;
            sub.inode = st.st_ino;
        }
        out.folders.push_back(std::move(sub));
    }
    std::sort(out.files.begin(), out.files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    std::sort(out.folders.begin(), out.folders.end(),
              [](const ListedFolder& a, const ListedFolder& b) { return a.name < b.name; });
    return out;
}

// A pattern of '*' and '?' over the file system's bytes, as fnmatch without flags reads it
// (so '*' also matches a leading dot). "*" and "*.*" match every name, and the common "*.ext"
// is a plain comparison of the name's end.
class NamePattern {
  public:
    explicit NamePattern(const QString& pattern) {
        if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) {
            all_ = true;
            return;
        }
        bytes_ = nativePath(pattern);
        const QByteArray tail = bytes_.mid(1);
        suffixOnly_ = bytes_.startsWith('*') && !tail.contains('*') && !tail.contains('?') &&
                      !tail.contains('[') && !tail.contains('\\');
    }
    bool matches(const std::string& name) const {
        if (all_)
            return true;
        if (suffixOnly_) {
            const qsizetype n = bytes_.size() - 1;
            return static_cast<qsizetype>(name.size()) >= n &&
                   name.compare(name.size() - n, n, bytes_.constData() + 1) == 0;
        }
        return ::fnmatch(bytes_.constData(), name.c_str(), 0) == 0;
    }

  private:
    QByteArray bytes_;
    bool all_ = false;
    bool suffixOnly_ = false;
};

// The root folder, in any of the forms the walk builds of it ("/", "//").
bool isDriveRoot(const QString& folder) {
    return !folder.isEmpty() && std::all_of(folder.begin(), folder.end(),
                                            [](QChar c) { return c == nativeSeparator(); });
}

// A folder of the folder list (its path ends in a separator) is a folder: the listing of its
// parent said so, or a lookup does.
bool isFolder(const QString& folder, const FolderWalk& walk) {
    return walk.foundAttributes(folder) >= 0 || IsDirectory(folder);
}

// Whether the walk lists a folder's subfolders and keeps it: hidden system folders are left
// out with everything below them, a root folder never is.
bool walkedInto(const QString& folder, const FolderWalk& walk) {
    if (isDriveRoot(folder))
        return true;
    int attributes = walk.foundAttributes(folder);
    if (attributes < 0)
        attributes = fileAttributes(folder.chopped(1));
    return attributes != kHiddenSystemFolderLink && attributes != kHiddenSystemFolder;
}

bool isAscii(const std::string& name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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

FolderWalk::FolderWalk(EventLoop& loop, const CodePage& codePage, StatementGuard report)
    : loop_(loop), codePage_(codePage), report_(std::move(report)) {}

FolderWalk::~FolderWalk() = default;

void FolderWalk::keepFiles(const QString& folder, FolderContents&& contents) {
    files_.insert(folder, std::make_shared<FolderContents>(std::move(contents)));
}

bool FolderWalk::takeFiles(const QString& folder, FolderContents& contents) {
    const auto kept = files_.find(folder);
    if (kept == files_.end())
        return false;
    contents = std::move(**kept);
    files_.erase(kept);
    return true;
}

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
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const NamePattern wanted(pattern);
    QStringList out;
    for (const ListedFile& f : readFolder(prefix, false).files)
        if (f.exists && wanted.matches(f.name))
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
        bool listable = false;
        statement(108, [&] { listable = isFolder(folder, walk); });
        if (!listable) {
            ++i;
            continue;
        }
        statement(110, [&] { listable = nativePath(folder).size() < kPathLimit; });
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
        FolderContents contents;
        statement(118, [&] { contents = readFolder(folder, true); });
        if (contents.identified)
            walk.firstMeeting(contents.device, contents.inode);
        for (const ListedFolder& sub : contents.folders) {
            statement(120, [&] { walk.loop().yield(); });
            statement(122, [&] {
                const QString name = decodeName(sub.name);
                if (static_cast<qsizetype>(sub.name.size()) >= kPathLimit ||
                    HasUnusableChars(name, walk.codePage()) || name.contains(QLatin1Char('?')) ||
                    name == QStringLiteral(".") || name == QStringLiteral(".."))
                    return;
                if (!walk.firstMeeting(sub.device, sub.inode))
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

void AddFilesInFolderTree(const QString& root, const QString& pattern, ListView& list,
                          FolderWalk& walk, const StatementGuard& statement) {
    const QChar sep = nativeSeparator();
    FolderList folders;
    statement(110, [&] { folders = FolderList{root + sep}; });
    statement(112, [&] { GetSubDirectories2016(folders, true, walk); });
    const NamePattern wanted(pattern);
    QStringList rows;
    // Rows reach the list only when the whole tree is collected.
    const RowsAppendedOnExit appendOnExit(list, rows);
    for (const QString& folder : std::as_const(folders)) {
        QString prefix;
        statement(116, [&] { prefix = folder.chopped(1) + sep; });
        FolderContents contents;
        statement(118, [&] {
            if (!walk.takeFiles(folder, contents))
                contents = readFolder(prefix, false);
        });
        statement(126, [&] {
            for (const ListedFile& file : contents.files) {
                // GetFiles' own tests, then the collection's: no '~' names (editors' lock
                // files), existing files only, no hidden files.
                if (!file.exists || !wanted.matches(file.name) || file.name.front() == '~' ||
                    file.attributes == kHiddenFile)
                    continue;
                rows << NormalizePath(joined(prefix, file.name), sep);
            }
        });
    }
}
