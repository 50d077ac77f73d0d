// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What decides which display the window system layer can reach, read before it starts: Qt ends
// the process with an abort and a generic text when no platform plugin starts, so the program
// tells first, in one line, what it could not reach and what to install.
struct DisplayEnvironment {
    QString platform;       // QT_QPA_PLATFORM: plugin names, tried in order, ';' between
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString sessionType;    // XDG_SESSION_TYPE
    QString runtimeDir;     // XDG_RUNTIME_DIR
    // Whether a platform plugin of that name ("xcb", "wayland", ...) is installed.
    std::function<bool(const QString&)> hasPlugin;
    // Whether a file exists (the Wayland compositor's socket).
    std::function<bool(const QString&)> exists;

    // The environment of this process, the plugins looked up in Qt's plugin folders.
    static DisplayEnvironment current(const QStringList& libraryPaths);
};

// The one line to print when no plugin the program would try can reach a display; none when
// one may (the program then starts as ever, and a plugin other than xcb or Wayland is trusted).
std::optional<QString> unreachableDisplay(const DisplayEnvironment& environment);
