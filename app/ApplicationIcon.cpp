// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationIcon.h"

// The pictures sit in a static library, whose resource object the linker drops unless something
// names its initialiser; naming it here keeps them in every program that shows the window.
// Registering the same resource again is harmless. The initialiser's declaration must stand
// outside any namespace, so this one is a static function.
static void registerIconResource() {
    Q_INIT_RESOURCE(app);
}

QIcon applicationIcon() {
    registerIconResource();
    QIcon icon;
    for (int side : ApplicationIconSizes)
        icon.addFile(QStringLiteral(":/vantorel/icons/%1/vantorel.png").arg(side),
                     QSize(side, side));
    return icon;
}
