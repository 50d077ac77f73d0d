// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Form1.h"
#include "app/LackingHandOver.h"
#include "app/Translations.h"
#include "platform/DropData.h"
#include "platform/MemoryReuse.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

// Prints the help, the version or the refusal of the command line; gives the exit status.
int answerWithoutWindow(const CommandLine& command) {
    const QByteArray text = command.text.toLocal8Bit();
    std::FILE* stream = command.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    std::fflush(stream);
    return command.exitStatus();
}

} // namespace

int main(int argc, char* argv[]) {
    // The search without a window is a program of its own, started before anything of this one.
    if (asksForLackingSearch(argc, argv))
        return handOverToLackingSearch(argv);
    keepFreedMemoryForReuse();
    CommandLine command;
    std::optional<QString> unreachable;
    {
        // The window's application needs a display; the command line is read without one, so
        // that help, version and a refused option work on any terminal.
        QCoreApplication reader(argc, argv);
        const Translations translations;
        command = readCommandLine(commandLineArguments(argc, argv));
        // Qt aborts with a generic text when no platform plugin starts; the program tells first
        // what it could not reach and which package gives a missing plugin.
        if (command.action == CommandLine::Action::Run)
            unreachable =
                unreachableDisplay(DisplayEnvironment::current(QCoreApplication::libraryPaths()));
    }
    if (command.action != CommandLine::Action::Run)
        return answerWithoutWindow(command);
    if (unreachable) {
        const QByteArray text = (*unreachable + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    const Translations translations;
    // The window's class on X11 (the desktop entry's StartupWMClass) whatever name started the
    // program, and the desktop entry whose icon a Wayland compositor shows for the window.
    QCoreApplication::setApplicationName(QStringLiteral("vantorel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vantorel"));
    QtServices services;
    Form1 form(services.services());
    form.Form_Load();
    form.showCentered();
    // Files handed over on the command line (a file manager's "Open With") join the list once
    // the window shows, exactly as the same paths dropped on it.
    const QStringList paths = command.paths;
    if (!paths.isEmpty())
        QTimer::singleShot(0, &form,
                           [&form, &paths] { form.ListView1_OLEDragDrop(DropData(paths)); });
    return app.exec();
}
