// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// This matches the generic "wayland" plugin and any named variant such as "wayland-egl"; all share
// the socket check below.
bool isWayland(const QString& plugin) {
    return plugin.startsWith(QLatin1String("wayland"));
}

} // namespace

DisplayEnvironment DisplayEnvironment::current(const QStringList& libraryPaths) {
    DisplayEnvironment e;
    e.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    e.display = qEnvironmentVariable("DISPLAY");
    e.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    e.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    e.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The lambda holds its own copy of the folder list. A plugin counts as installed when any
    // folder's platforms subfolder holds a matching library.
    e.hasPlugin = [libraryPaths](const QString& plugin) {
        // "wayland" is the generic client plugin; "wayland-egl" and the like name their own.
        const QString pattern = plugin == QLatin1String("wayland")
                                    ? QStringLiteral("libqwayland-*.so")
                                    : QStringLiteral("libq%1.so").arg(plugin);
        for (const QString& folder : libraryPaths)
            if (!QDir(folder + QStringLiteral("/platforms"))
                     .entryList({pattern}, QDir::Files)
                     .isEmpty())
                return true;
        return false;
    };
    e.exists = [](const QString& path) { return QFileInfo::exists(path); };
    return e;
}

std::optional<QString> unreachableDisplay(const DisplayEnvironment& e) {
    // Each ';' entry keeps only its trimmed name before the first ':', so "xcb:arg; wayland" gives
    // xcb, then wayland.
    QStringList plugins = e.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& plugin : plugins)
        plugin = plugin.section(QLatin1Char(':'), 0, 0).trimmed(); // "xcb:arguments"
    if (plugins.isEmpty()) {
        // Qt's own choice: the X server, Wayland first on a Wayland session.
        plugins = {QStringLiteral("xcb")};
        // A Wayland session, or a set WAYLAND_DISPLAY, puts wayland ahead of xcb.
        if (e.sessionType == QLatin1String("wayland") || !e.waylandDisplay.isEmpty())
            plugins.prepend(QStringLiteral("wayland"));
    }
    // This is set when any Wayland entry lacks its plugin, so that the line ends with the install
    // hint.
    bool waylandMissing = false;
    QStringList unreached;
    // Plugins are tried in order. The first that may reach a display ends the check with no line,
    // and each failure adds one reason.
    for (const QString& plugin : plugins) {
        if (plugin == QLatin1String("xcb")) {
            // xcb needs both DISPLAY and its plugin. An empty DISPLAY is named as the reason
            // before a missing plugin.
            if (!e.display.isEmpty() && e.hasPlugin(plugin))
                return std::nullopt;
            unreached << (e.display.isEmpty()
                              ? QCoreApplication::translate("DisplayCheck",
                                                            "no X display (DISPLAY is not set)")
                              : QCoreApplication::translate("DisplayCheck",
                                                            "the X display %1 (Qt's xcb plugin is "
                                                            "missing)")
                                    .arg(e.display));
        } else if (isWayland(plugin)) {
            // An unset WAYLAND_DISPLAY falls back to wayland-0. An absolute name is its own path,
            // and a relative one is joined to XDG_RUNTIME_DIR.
            const QString socket =
                e.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : e.waylandDisplay;
            const QString socketPath =
                socket.startsWith(QLatin1Char('/')) ? socket : e.runtimeDir + u'/' + socket;
            // Without a runtime folder, a relative socket has no real path, so no compositor is
            // assumed.
            const bool compositor =
                !e.runtimeDir.isEmpty() || socket.startsWith(u'/') ? e.exists(socketPath) : false;
            // A missing plugin is reported first, even when the compositor's socket exists.
            if (!e.hasPlugin(plugin)) {
                waylandMissing = true;
                unreached << QCoreApplication::translate(
                                 "DisplayCheck",
                                 "the Wayland display %1 (Qt's Wayland plugin is missing)")
                                 .arg(socket);
            } else if (!compositor) {
                unreached << QCoreApplication::translate("DisplayCheck",
                                                         "no Wayland compositor at %1")
                                 .arg(socketPath);
            } else {
                return std::nullopt;
            }
        } else {
            // Any other plugin name goes unchecked and is let through.
            return std::nullopt;
        }
    }
    // For example, xcb alone with DISPLAY unset gives "vantorel: cannot open the window: no X
    // display (DISPLAY is not set).".
    QString line =
        QCoreApplication::translate("DisplayCheck", "vantorel: cannot open the window: %1.")
            .arg(unreached.join(QStringLiteral("; ")));
    if (waylandMissing)
        line += QLatin1Char(' ') +
                QCoreApplication::translate("DisplayCheck",
                                            "Install the qt6-wayland package for Wayland.");
    return line;
}
