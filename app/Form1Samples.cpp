// SPDX-License-Identifier: GPL-3.0-or-later
// The sample files' handler of the main window.
#include "app/Form1.h"
#include "app/SampleFiles.h"

#include <QPlainTextEdit>

void Form1::PushButton13_Click() {
    Guard g(report_, formLocation("PushButton13_Click"));
    g(100, [&] { LoadSampleFiles(services_, ListView1->items(), applicationTitle_); });
    g(110, [&] { Text1->setPlainText(QString::fromLatin1(SamplePhrase)); });
}
