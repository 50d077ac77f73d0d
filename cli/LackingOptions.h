// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// What the command line of the search without a window asks for:
//     vantorel-lacking [OPTION...] PHRASE [PATH...]
//     vantorel --lacking PHRASE [OPTION...] [PATH...]
struct LackingOptions {
    enum class Action {
        Search,      // search the inputs for the phrase
        ShowHelp,    // print `message` to standard output and end
        ShowVersion, // the same
        Refuse,      // print `message` to standard error and end with status 2
    };
    // One input, in the order the command line gives them.
    struct Input {
        enum class Kind {
            Path,    // a file, or a folder to walk
            ListFile // a list file of paths, one a line; "-" is standard input
        };
        Kind kind = Kind::Path;
        QString path; // the program's path text: every byte of the name is kept
    };

    Action action = Action::Search;
    QString message;
    QString phrase;
    bool ignoreCase = false;
    bool nullEnds = false; // a NUL after each name instead of a line end
    bool quiet = false;
    // The folder scan's pattern of the files a walked folder gives: "*.*" for all of them.
    QString pattern = QStringLiteral("*.*");
    std::vector<Input> inputs;
};

// Reads the arguments as the system passed them, without the program's name. The phrase is
// text in the code page; names are the file system's bytes.
LackingOptions readLackingOptions(const QList<QByteArray>& arguments, const CodePage& codePage);

// The usage text that --help prints.
QString lackingUsage();
