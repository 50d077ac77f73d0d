// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {
const QString kOrganisation = QStringLiteral("Quillmark");
const QString kSection = QStringLiteral("Vantorel");

QString key(const QString& k) {
    return kSection + QLatin1Char('/') + k;
}

// Whether every file that the settings are read from is a regular file or absent. Qt opens them
// as it starts the store, blocking, so a FIFO there would hold the program at its start for ever
// (and release that FIFO's writer); a device could do anything.
bool settingsFilesAreFiles() {
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString system = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    for (const QString& folder : {user, system}) {
        for (const QString& name :
             {kOrganisation + QLatin1Char('/') + kSection + ".conf", kOrganisation + ".conf"}) {
            const QFileInfo file(folder + QLatin1Char('/') + name);
            if (file.exists() && !file.isFile())
                return false;
        }
    }
    return true;
}

} // namespace

SettingsStore::SettingsStore() {
    // Otherwise the values live only as long as the program: its files are left as they are.
    if (settingsFilesAreFiles())
        settings_ = std::make_unique<QSettings>(kOrganisation, kSection);
}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString& k, const QString& defaultText) const {
    if (!settings_)
        return unsaved_.value(k, defaultText);
    const QVariant v = settings_->value(key(k));
    if (!v.isValid())
        return defaultText;
    // A value edited by hand as "a, b" comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::WriteSetting(const QString& k, const QString& text) {
    if (!settings_) {
        unsaved_.insert(k, text);
        return;
    }
    settings_->setValue(key(k), text);
    settings_->sync();
}
