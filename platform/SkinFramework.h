// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPalette;
class QWidget;

// The window skin: a Qt style sheet loaded from the skin file and applied to a window.
class SkinFramework {
  public:
    // Reads the skin file; fails with the platform error when it cannot be read.
    void LoadSkin(const QString& path, const QString& iniName);
    int applyOptions = 0;
    // Two switches the skin file may rely on: the skin also covers dialogs and message boxes
    // (option 5), and menus (option 10). Stored only; the style sheet decides what it covers.
    bool options[11] = {};
    void ApplyWindow(QWidget* window);
    // Whether the skin's light colours go with the desktop's palette: a light window with dark
    // text. Under a dark or a high-contrast palette the window keeps the desktop's colours.
    static bool suitsPalette(const QPalette& palette);
    bool loaded() const { return loaded_; }
    const QString& styleSheet() const { return styleSheet_; }

  private:
    QString styleSheet_;
    bool loaded_ = false;
};
