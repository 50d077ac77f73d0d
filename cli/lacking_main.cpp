// SPDX-License-Identifier: GPL-3.0-or-later
// The search without a window: `vantorel-lacking PHRASE [PATH...]`, which `vantorel --lacking`
// runs. It links only the engine and Qt Core, so it needs no display.
#include "cli/LackingOptions.h"
#include "cli/LackingSearch.h"
#include "cli/OutputStream.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <unistd.h>

int main(int argc, char* argv[]) {
    const CodePage codePage = CodePage::system();
    useFileNameCodePage(codePage);
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const LackingOptions options = readLackingOptions(arguments, codePage);
    if (options.action != LackingOptions::Action::Search) {
        const QByteArray text = options.message.toLocal8Bit();
        const bool refused = options.action == LackingOptions::Action::Refuse;
        writeAll(refused ? STDERR_FILENO : STDOUT_FILENO, text.constData(),
                 static_cast<size_t>(text.size()));
        return refused ? 2 : 0;
    }
    return runLackingSearch(options, codePage, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
