// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the program's command line asks for.
struct CommandLine {
    enum class Action {
        Run,         // open the window, with `paths` joining the input list
        ShowHelp,    // print `text` to standard output and end
        ShowVersion, // the same
        Refuse,      // print `text` (the error and the usage) to standard error and end
    };
    Action action = Action::Run;
    QString text;
    // The files and folders given, in order, as the program's path text: every byte of a name
    // is kept, also one that is no text in the locale's code page, and a relative path is
    // joined to the folder the program was started in.
    QStringList paths;
    // The process's exit status for an action that ends it: 0, or 2 for a refused command line.
    int exitStatus() const { return action == Action::Refuse ? 2 : 0; }
};

// Reads the arguments as the system passed them, the program's name first. Needs a
// QCoreApplication, which a terminal without a display can give.
CommandLine readCommandLine(const QList<QByteArray>& arguments);

// The same arguments from main's argc and argv.
QList<QByteArray> commandLineArguments(int argc, const char* const* argv);
