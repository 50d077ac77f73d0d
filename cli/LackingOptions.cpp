// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LackingOptions.h"

#include "platform/FileSystem.h"
#include "search/SearchRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Every message of the parser is translated under the one context "LackingOptions", whichever
// function asks for it.
QString tr(const char* text) {
    return QCoreApplication::translate("LackingOptions", text);
}

// The options that take a value, in their long spelling.
enum class Valued { None, Lacking, From, Ext };

// Matches the whole name exactly, with any "=value" already cut off, so no abbreviation such as
// "--lack" is accepted. Every other name gives None, and the caller then checks it against the
// flags.
Valued valuedOption(QByteArrayView name) {
    if (name == "--lacking")
        return Valued::Lacking;
    if (name == "--from")
        return Valued::From;
    if (name == "--ext")
        return Valued::Ext;
    return Valued::None;
}

// Callers return this at once, so anything already read into their options is dropped. The message
// ends with a hint line, and both lines end with a line end.
LackingOptions refused(const QString& why) {
    LackingOptions options;
    options.action = LackingOptions::Action::Refuse;
    options.message = QStringLiteral("vantorel: ") + why + QLatin1Char('\n') +
                      tr("Try 'vantorel --lacking --help' for more information.") +
                      QLatin1Char('\n');
    return options;
}

// The phrase's text; none when its bytes are no text in the code page, since no file's text
// could then hold it.
std::optional<QString> phraseText(const QByteArray& bytes, const CodePage& codePage) {
    const QString text = codePage.decodeName(bytes);
    // One raw byte anywhere in the decoded phrase is enough to refuse the whole phrase.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (CodePage::isRawByteAt(text, i))
            return std::nullopt;
    return text;
}

} // namespace

// The whole usage, option table included, is one translatable string. readLackingOptions puts it
// in `message` for both -h and --help.
QString lackingUsage() {
    return tr("Usage: vantorel-lacking [OPTION...] PHRASE [PATH...]\n"
              "  or:  vantorel --lacking PHRASE [OPTION...] [PATH...]\n"
              "Lists, one a line in the order given, every file whose text lacks PHRASE.\n"
              "A FOLDER adds the files of its whole tree as a folder dropped on the window\n"
              "does: level by level, without names that begin with '~' and hidden files.\n"
              "Files are read as the window reads them: text in the locale's encoding, or\n"
              "UTF-16 after its byte-order mark.\n"
              "\n"
              "  -i, --ignore-case    ignore case (case counts otherwise)\n"
              "      --from FILE      search the files a list file names, one a line\n"
              "                       (lines end at LF, CR LF or CR); '-' reads standard input\n"
              "      --ext EXT        only files with the extension EXT in walked folders;\n"
              "                       '*' and '?' are wildcards, as in the folder scan\n"
              "  -0, --null           end each name with a NUL instead of a line end\n"
              "  -q, --quiet          print no names; end at the first file that lacks PHRASE\n"
              "  -h, --help           show this help and end\n"
              "  -V, --version        show the version and end\n"
              "  --                   every later argument is a PATH\n"
              "\n"
              "A file that cannot be read is named on standard error with the reason, and\n"
              "not listed. Exit status: 0 when a file was listed, 1 when none lacks PHRASE,\n"
              "2 when a file could not be read or the command line is wrong.\n"
              "The search is the separate program vantorel-lacking, installed beside\n"
              "vantorel; it needs no display and loads no GUI library.\n");
}

// Reads the arguments in one pass, so options and paths may be mixed in any order until "--".
// Errors refuse the moment they are met. Help and version are only acted on after the loop, so
// "-h" needs no phrase. The later of them wins, because each overwrites `action`.
LackingOptions readLackingOptions(const QList<QByteArray>& arguments, const CodePage& codePage) {
    LackingOptions options;
    std::optional<QByteArray> phrase;
    bool patternGiven = false;
    // The inputs in the order given, the phrase among them when no --lacking names it.
    std::vector<std::pair<LackingOptions::Input::Kind, QByteArray>> inputs;
    bool optionsEnd = false;

    // Takes an option's value: joined by '=' or the next argument.
    qsizetype i = 0;
    // With '=' the value is what follows it. For example, name "--from" (6 bytes) and argument
    // "--from=a.txt" give sliced(7), which is "a.txt". Otherwise the next argument is taken
    // whatever it looks like, so "--lacking -i" searches for "-i". Advancing the shared `i` makes
    // the main loop skip that argument.
    const auto valueOf = [&](QByteArrayView name, QByteArrayView argument,
                             QByteArray& value) -> bool {
        if (argument.size() > name.size()) {
            value = argument.sliced(name.size() + 1).toByteArray();
            return true;
        }
        if (i + 1 >= arguments.size())
            return false;
        value = arguments[++i];
        return true;
    };

    for (; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        // A lone "-" is shorter than two bytes and so counts as a path. Standard input is read
        // only through "--from -".
        if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
            inputs.emplace_back(LackingOptions::Input::Kind::Path, argument);
            continue;
        }
        if (argument == "--") {
            optionsEnd = true;
            continue;
        }
        if (argument.startsWith("--")) {
            const qsizetype equals = argument.indexOf('=');
            const QByteArrayView name =
                equals < 0 ? QByteArrayView(argument) : QByteArrayView(argument).first(equals);
            const Valued valued = valuedOption(name);
            if (valued != Valued::None) {
                QByteArray value;
                if (!valueOf(name, argument, value))
                    return refused(tr("option '%1' needs a value").arg(QString::fromUtf8(name)));
                switch (valued) {
                case Valued::Lacking:
                    // When --lacking names the phrase, every positional argument stays a path.
                    if (phrase)
                        return refused(tr("only one phrase can be searched for"));
                    phrase = value;
                    break;
                case Valued::From:
                    inputs.emplace_back(LackingOptions::Input::Kind::ListFile, value);
                    break;
                case Valued::Ext:
                    if (patternGiven)
                        return refused(tr("option '--ext' can be given once"));
                    // "--ext=" reaches here with an empty value and is refused. An empty "--from="
                    // is kept as an empty list-file path.
                    if (value.isEmpty())
                        return refused(tr("option '--ext' needs an extension"));
                    patternGiven = true;
                    // For example, "--ext txt" gives "*.txt". "--ext '*'" gives "*.*", the same as
                    // giving no --ext.
                    options.pattern = QStringLiteral("*.") + pathFromNative(value);
                    break;
                case Valued::None:
                    break;
                }
                continue;
            }
            if (equals >= 0)
                return refused(tr("option '%1' takes no value").arg(QString::fromUtf8(name)));
            if (name == "--ignore-case")
                options.ignoreCase = true;
            else if (name == "--null")
                options.nullEnds = true;
            else if (name == "--quiet")
                options.quiet = true;
            else if (name == "--help")
                options.action = LackingOptions::Action::ShowHelp;
            else if (name == "--version")
                options.action = LackingOptions::Action::ShowVersion;
            else
                return refused(tr("unknown option '%1'").arg(pathFromNative(argument)));
            continue;
        }
        // Short options, alone or run together ("-i0q").
        for (qsizetype k = 1; k < argument.size(); ++k) {
            switch (argument[k]) {
            case 'i':
                options.ignoreCase = true;
                break;
            case '0':
                options.nullEnds = true;
                break;
            case 'q':
                options.quiet = true;
                break;
            case 'h':
                options.action = LackingOptions::Action::ShowHelp;
                break;
            case 'V':
                options.action = LackingOptions::Action::ShowVersion;
                break;
            default:
                return refused(tr("unknown option '-%1'")
                                   .arg(pathFromNative(QByteArrayView(argument).sliced(k, 1))));
            }
        }
    }
    // This runs before the phrase is looked for, so help and version succeed even with no phrase
    // or inputs.
    if (options.action == LackingOptions::Action::ShowHelp) {
        options.message = lackingUsage();
        return options;
    }
    if (options.action == LackingOptions::Action::ShowVersion) {
        // VANTOREL_VERSION must expand to a string literal, since it is joined to the literals
        // around it at compile time.
        options.message = QStringLiteral("vantorel-lacking (Vantorel) " VANTOREL_VERSION "\n");
        return options;
    }

    if (!phrase) {
        // Only Path inputs are candidates, and list files are skipped. For example, "--from l.txt
        // word a.txt" gives the phrase "word" and the inputs l.txt then a.txt. Arguments after
        // "--" count too, so "-- -x f" searches for "-x".
        const auto first = std::find_if(inputs.begin(), inputs.end(), [](const auto& input) {
            return input.first == LackingOptions::Input::Kind::Path;
        });
        if (first == inputs.end())
            return refused(tr("no phrase given"));
        phrase = first->second;
        inputs.erase(first);
    }
    // The phrase is decoded through the code page, while paths go through pathFromNative below.
    const std::optional<QString> text = phraseText(*phrase, codePage);
    if (!text)
        return refused(tr("the phrase is not text in the locale's encoding"));
    // Blank as the window's phrase box counts it: nothing but spaces.
    if (trimSpaces(*text).isEmpty())
        return refused(tr("the phrase is empty"));
    options.phrase = *text;
    // The inputs keep their order, and an empty list is not refused here.
    for (const auto& [kind, bytes] : inputs)
        options.inputs.push_back({kind, pathFromNative(bytes)});
    return options;
}
