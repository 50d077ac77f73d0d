// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include "platform/PlatformError.h"

#include <cerrno>
#include <sys/stat.h>

void requireRegularFile(const QByteArray& nativePath) {
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0)
        throw PlatformError::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw PlatformError::notAFile(st.st_mode);
}
