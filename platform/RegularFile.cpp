// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <sys/stat.h>

// stat follows links as open would, so a link to a FIFO is refused just like the FIFO itself.
void requireRegularFile(const QByteArray& nativePath) {
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0)
        throw PlatformError::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw PlatformError::notAFile(st.st_mode);
}

std::optional<uint64_t> regularFileSize(const QString& path) {
    struct stat st {};
    try {
        // A failed lookup and any non-regular type both give none; the PlatformError that
        // openablePath may throw is caught below.
        if (::stat(openablePath(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
    } catch (const PlatformError&) {
        return std::nullopt; // a name that names no file
    }
    return static_cast<uint64_t>(st.st_size);
}
