// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SkinFramework.h"

#include "platform/FileSystem.h"
#include "platform/WholeFile.h"

#include <QPalette>
#include <QWidget>

void SkinFramework::LoadSkin(const QString& path, const QString& /*iniName*/) {
    // The path comes from Qt (the program's folder).
    styleSheet_ = QString::fromUtf8(readWholeFile(pathFromQt(path)));
    // Reached only when the read succeeded; a read that throws leaves the old sheet and the flag
    // as they were.
    loaded_ = true;
}

void SkinFramework::ApplyWindow(QWidget* window) {
    // Before any successful load, the window keeps its own style sheet.
    if (loaded_ && window != nullptr)
        window->setStyleSheet(styleSheet_);
}

bool SkinFramework::suitsPalette(const QPalette& palette) {
    // On the 0 to 255 lightness scale, a window at 200 with both texts at 40 suits; a window at
    // 150 does not.
    return palette.color(QPalette::Window).lightness() >= 160 &&
           palette.color(QPalette::WindowText).lightness() < 96 &&
           palette.color(QPalette::ButtonText).lightness() < 96;
}
