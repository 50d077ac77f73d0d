// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessLimit.h"

#include <QThread>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A limit this high leaves Qt its threads whatever the program starts: the program's helpers
// are a few dozen at the most.
constexpr rlim_t LooseLimit = 1024;

// The threads of all processes whose real user is `uid`, which is what the limit counts.
rlim_t threadsOfUser(uid_t uid) {
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
    if (!proc)
        return 0;
    rlim_t threads = 0;
    while (const dirent* entry = ::readdir(proc.get())) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        bool mine = false;
        while (std::getline(status, line)) {
            if (line.rfind("Uid:", 0) == 0)
                mine = std::stoul(line.substr(4)) == uid;
            else if (line.rfind("Threads:", 0) == 0 && mine)
                threads += std::stoul(line.substr(8));
        }
    }
    return threads;
}

} // namespace

bool roomForHelperThread() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= LooseLimit)
        return true;
    // Qt's drawing pool may need a thread per processor on top of the threads there are now.
    const auto drawing = static_cast<rlim_t>(QThread::idealThreadCount());
    return threadsOfUser(::getuid()) + drawing + 1 <= limit.rlim_cur;
}
