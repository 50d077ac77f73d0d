// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoxModality.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/testing/Fakes.h"

#include <QTemporaryDir>
#include <memory>

// The whole set, with a settings file and a program folder of its own in a temporary folder.
class FakeServices {
  public:
    // The code page defaults to UTF-8; tests that need another pin it here.
    explicit FakeServices(const QByteArray& codePage = "UTF-8");
    Services& services() { return *services_; }
    const QString& programFolder() const { return programFolder_; }
    // The INI file behind the settings store, for tests that write it as a user might.
    const QString& settingsFile() const { return settingsFile_; }
    // A fresh settings store over the same file, as a second start of the program sees it.
    void reopenSettings();

    BoxModality modality;
    FakeMessageBoxes boxes;
    FakeFileDialogs dialogs;
    FakeClipboard clipboard;
    FakeShell shell;
    FakeRandomSource random;
    FakeEventLoop loop;
    FakeDesktopServices desktop;
    std::unique_ptr<SettingsStore> settings;

  private:
    void rebuild();
    QTemporaryDir dir_;
    QString programFolder_;
    QString settingsFile_;
    QByteArray codePage_;
    std::unique_ptr<Services> services_;
};
