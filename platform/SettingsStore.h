// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QSettings;

// The per-user settings of the program: text values under "Quillmark", section "Vantorel".
// Every write is synced at once, so ending the process loses nothing. An unreadable or corrupt
// settings file reads as if the keys were absent. Where a settings file is not a regular file
// (a FIFO, a device, a folder), it is never opened: the values then last as long as the program.
class SettingsStore {
  public:
    // The user's own store.
    SettingsStore();
    // A store kept in the given INI file (tests, or a portable set-up).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString ReadSetting(const QString& key, const QString& defaultText) const;
    void WriteSetting(const QString& key, const QString& text);

  private:
    std::unique_ptr<QSettings> settings_; // none where its files may not be opened
    QHash<QString, QString> unsaved_;
};
