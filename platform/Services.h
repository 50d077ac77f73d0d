// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/DesktopServices.h"
#include "platform/EventLoop.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <QString>

class BoxModality;

// Every platform service the program's logic reaches, handed to the main window at start.
// The real set talks to Qt and the system; tests hand in doubles they answer in advance.
struct Services {
    MessageBoxes& boxes;
    FileDialogs& dialogs;
    // How the boxes and dialogs above hold the main window while they are up.
    BoxModality& modality;
    Clipboard& clipboard;
    Shell& shell;
    RandomSource& random;
    EventLoop& loop;
    DesktopServices& desktop;
    SettingsStore& settings;
    CodePage codePage;
    // The program's folder, without a trailing separator.
    QString programFolder;
    // The threads that judge files ahead of a search run; 0: the run judges every file itself.
    int searchThreads;
    // The threads that ask the system to read upcoming files once a cold cache is seen; a
    // benchmark turns them off to measure what they gain.
    bool searchHints = true;
};
