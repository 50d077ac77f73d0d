// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/Translations.h"
#include "platform/DropData.h"
#include "platform/MemoryReuse.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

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
    keepFreedMemoryForReuse();
    CommandLine command;
    {
        // The window's application needs a display; the command line is read without one, so
        // that help, version and a refused option work on any terminal.
        QCoreApplication reader(argc, argv);
        const Translations translations;
        command = readCommandLine(commandLineArguments(argc, argv));
    }
    if (command.action != CommandLine::Action::Run)
        return answerWithoutWindow(command);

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
