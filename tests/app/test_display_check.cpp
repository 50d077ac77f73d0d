// SPDX-License-Identifier: GPL-3.0-or-later
// Which start-ups get the one line instead of Qt's abort: only those where no plugin the
// program would try can reach a display.
#include "app/DisplayCheck.h"

#include <QTest>

// Feeds unreachableDisplay a DisplayEnvironment built by hand, so no real display, socket or
// plugin folder is involved.
class TestDisplayCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void oneLineOnlyWhereNoDisplayCanBeReached_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QStringList>("plugins");
        // An empty line means the program goes ahead and starts; otherwise it is the exact text
        // printed.
        QTest::addColumn<QString>("line"); // empty: the program starts
        const QStringList all{"xcb", "wayland", "offscreen"};
        const QStringList noWayland{"xcb", "offscreen"};
        QTest::newRow("X display") << ""
                                   << ":0"
                                   << ""
                                   << "x11" << noWayland << "";
        // In a Wayland session that lacks the plugin, the X display at :0 is enough to start.
        QTest::newRow("Wayland session, X beside it, no plugin") << ""
                                                                 << ":0"
                                                                 << "wayland-0"
                                                                 << "wayland" << noWayland << "";
        QTest::newRow("Wayland session with its plugin") << ""
                                                         << ""
                                                         << "wayland-0"
                                                         << "wayland" << all << "";
        QTest::newRow("offscreen") << "offscreen"
                                   << ""
                                   << ""
                                   << "" << noWayland << "";
        // With WAYLAND_DISPLAY empty, the message names wayland-0, the name used when none is set.
        QTest::newRow("wayland asked, plugin missing, no X")
            << "wayland"
            << ""
            << ""
            << "" << noWayland
            << "vantorel: cannot open the window: the Wayland display wayland-0 (Qt's Wayland "
               "plugin is missing). Install the qt6-wayland package for Wayland.";
        // When neither way works, the line gives both reasons, Wayland first, then X, and ends
        // with the package advice.
        QTest::newRow("Wayland session, plugin missing, no X")
            << ""
            << ""
            << "wayland-1"
            << "wayland" << noWayland
            << "vantorel: cannot open the window: the Wayland display wayland-1 (Qt's Wayland "
               "plugin is missing); no X display (DISPLAY is not set). Install the qt6-wayland "
               "package for Wayland.";
        // The plugin is present, but no socket exists, because `exists` fails whenever
        // WAYLAND_DISPLAY is empty. The path shown is runtimeDir plus wayland-0.
        QTest::newRow("wayland asked, no compositor")
            << "wayland"
            << ""
            << ""
            << "" << all
            << "vantorel: cannot open the window: no Wayland compositor at /run/user/7/wayland-0.";
        // With nothing set, the only reason given is the missing X display.
        QTest::newRow("nothing at all")
            << ""
            << ""
            << ""
            << "" << all << "vantorel: cannot open the window: no X display (DISPLAY is not set).";
        // A ';'-separated list is tried in order: Wayland has no plugin here, but xcb reaches :1,
        // so the program starts.
        QTest::newRow("wayland then xcb with X") << "wayland;xcb"
                                                 << ":1"
                                                 << ""
                                                 << "" << noWayland << "";
    }
    void oneLineOnlyWhereNoDisplayCanBeReached() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(QStringList, plugins);
        QFETCH(QString, line);
        DisplayEnvironment e;
        e.platform = platform;
        e.display = display;
        e.waylandDisplay = waylandDisplay;
        e.sessionType = sessionType;
        // A fixed runtime folder keeps the socket path in the messages predictable.
        e.runtimeDir = QStringLiteral("/run/user/7");
        e.hasPlugin = [&](const QString& name) { return plugins.contains(name); };
        // A compositor listens only where WAYLAND_DISPLAY names one.
        e.exists = [&](const QString& path) {
            // The socket is taken to exist only at the runtime folder joined with a non-empty
            // WAYLAND_DISPLAY.
            return !waylandDisplay.isEmpty() && path == "/run/user/7/" + waylandDisplay;
        };
        // unreachableDisplay gives no value when a display can be reached; value_or turns that
        // into the empty line the rows expect.
        QCOMPARE(unreachableDisplay(e).value_or(QString()), line);
    }

    // The real plugin folders are looked in: the offscreen plugin the tests run on is found.
    void pluginsAreFoundInQtsFolders() {
        // Built from the library paths of the running Qt, so the plugin search looks in real
        // folders.
        const DisplayEnvironment e = DisplayEnvironment::current(QCoreApplication::libraryPaths());
        QVERIFY(e.hasPlugin(QStringLiteral("offscreen")));
        QVERIFY(!e.hasPlugin(QStringLiteral("no-such-platform")));
    }
};

QTEST_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
