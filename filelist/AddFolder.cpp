#include "filelist/AddFolder.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;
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
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const QByteArray nativeFolder = nativePath(prefix);
    DirHandle dir(::opendir(nativeFolder.constData()));
    if (!dir)
        return {};
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (e->d_type == DT_DIR)
            continue;
        names.emplace_back(e->d_name);
    }
    std::sort(names.begin(), names.end());
    QStringList out;
    for (const std::string& n : names) {
        const QString name = QFile::decodeName(QByteArray::fromRawData(n.data(), n.size()));
        if (matchesWildcard(name, pattern) && FileExists(prefix + name))
            out << name;
    }
    return out;
}
