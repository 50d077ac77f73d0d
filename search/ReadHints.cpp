// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ReadHints.h"

#include "platform/PlatformError.h"
#include "platform/ReadableFile.h"
#include "platform/RegularFile.h"
#include "search/SearchAhead.h"

namespace ReadHints {

bool hint(const QString& path, Slots& slots) {
    // The look-up, where a cold cache waits for the disk, takes no descriptor: many threads
    // wait at once, each holding the file open only for the moment of the hint.
    const std::optional<uint64_t> size = regularFileSize(path);
    if (!size || *size == 0)
        return true;
    slots.acquire();
    bool gotDescriptor = true;
    try {
        ReadableFile file(path);
        file.willRead();
    } catch (const PlatformError& e) {
        gotDescriptor = !isDescriptorShortage(e);
    } catch (...) {
        // The judge that comes to it meets the same failure, and reports it.
    }
    slots.release();
    return gotDescriptor;
}

} // namespace ReadHints
