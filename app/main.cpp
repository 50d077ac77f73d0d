// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form1.h"
#include "platform/MemoryReuse.h"
#include "platform/QtServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QtServices services;
    Form1 form(services.services());
    form.Form_Load();
    form.showCentered();
    return app.exec();
}
