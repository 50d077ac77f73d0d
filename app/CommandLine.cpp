// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "platform/FileSystem.h"
#include "platform/PathNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <climits>
#include <unistd.h>
#include <vector>

namespace {

// Qt's own options of a window's application, which QApplication takes out of the arguments
// itself: accepted here, unlisted, so that they are not refused and not taken for files.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtWindowOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},
};

//: The command line's help. Keep FILE and FOLDER, which the usage line names; keep the lines
//: under 80 characters.
const char* const Description = QT_TRANSLATE_NOOP(
    "CommandLine", "Lists the files of a list that do not contain a phrase.\n"
                   "Each FILE or FOLDER given joins the input list as if dropped on it: a file\n"
                   "as it is, a folder with the files of its whole tree.\n"
                   "vantorel --lacking PHRASE [PATH...] searches without a window: see\n"
                   "vantorel --lacking --help.");

// A path given relative to the folder the program was started in, made full as a dropped path
// is; the folder's own bytes are kept. A path stays as it is when that folder is gone.
QString fromStartFolder(const QString& path) {
    if (path.isEmpty() || path.startsWith(nativeSeparator()))
        return path;
    std::vector<char> folder(PATH_MAX);
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        return path;
    return pathFromNative(folder.data()) + nativeSeparator() + path;
}

} // namespace

QList<QByteArray> commandLineArguments(int argc, const char* const* argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

CommandLine readCommandLine(const QList<QByteArray>& arguments) {
    // QCoreApplication::arguments() decodes the bytes as UTF-8 and loses those that are not;
    // the file system's own conversion keeps every name whole.
    QStringList texts;
    for (const QByteArray& argument : arguments)
        texts << pathFromNative(argument);

    QCommandLineParser parser;
    // A single dash starts a long option, as Qt's own options ("-platform xcb") are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtWindowOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("FILE|FOLDER"),
        //: Keep "--" as it is typed.
        QCoreApplication::translate(
            "CommandLine",
            "Files and folders to add to the input list; after \"--\" every argument "
            "is one, also one that begins with a dash."),
        QStringLiteral("[FILE|FOLDER...]"));

    CommandLine command;
    if (!parser.parse(texts)) {
        command.action = CommandLine::Action::Refuse;
        command.text = QStringLiteral("vantorel: ") + parser.errorText() + QLatin1Char('\n') +
                       parser.helpText();
    } else if (parser.isSet(help)) {
        command.action = CommandLine::Action::ShowHelp;
        command.text = parser.helpText();
    } else if (parser.isSet(version)) {
        command.action = CommandLine::Action::ShowVersion;
        command.text = QStringLiteral("Vantorel " VANTOREL_VERSION "\n");
    } else {
        for (const QString& path : parser.positionalArguments())
            command.paths << fromStartFolder(path);
    }
    return command;
}
