// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LackingHandOver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

// Scanning starts after the program's name; a bare "--" ends the options, so "--lacking" after it
// counts as a plain argument, and the 10-character prefix test also accepts "--lacking=PHRASE".
bool asksForLackingSearch(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--lacking") == 0 || std::strncmp(argv[i], "--lacking=", 10) == 0)
            return true;
    }
    return false;
}

int handOverToLackingSearch(const char* const* argv) {
    // The program's own file, links resolved: the one on the PATH is a link to it.
    std::vector<char> self(PATH_MAX + 1);
    // readlink adds no terminating null, so only the n bytes it returns are used; errno is kept at
    // once for the message below.
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), PATH_MAX);
    int err = errno;
    if (n > 0) {
        QByteArray program(self.data(), n);
        // Keeps everything up to and including the last '/', so "/usr/bin/vantorel" becomes
        // "/usr/bin/vantorel-lacking".
        program.truncate(program.lastIndexOf('/') + 1);
        program += "vantorel-lacking";
        std::vector<char*> arguments;
        arguments.push_back(program.data());
        // The remaining arguments are passed unchanged after the new program's name, and the list
        // ends with the null that execv needs.
        for (const char* const* a = argv + 1; *a != nullptr; ++a)
            arguments.push_back(const_cast<char*>(*a));
        arguments.push_back(nullptr);
        ::execv(program.constData(), arguments.data());
        // execv returns only when it failed.
        err = errno;
        std::fprintf(stderr, "vantorel: %s: %s\n", program.constData(), std::strerror(err));
        return 2;
    }
    std::fprintf(stderr, "vantorel: %s: %s\n",
                 QCoreApplication::translate("LackingHandOver", "the program's own file")
                     .toLocal8Bit()
                     .constData(),
                 std::strerror(err));
    return 2;
}
