// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace {
const QString kSection = QStringLiteral("Vantorel");

QString key(const QString& k) {
    return kSection + QLatin1Char('/') + k;
}
} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Quillmark"), kSection)) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString& k, const QString& defaultText) const {
    const QVariant v = settings_->value(key(k));
    if (!v.isValid())
        return defaultText;
    // A value edited by hand as "a, b" comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::WriteSetting(const QString& k, const QString& text) {
    settings_->setValue(key(k), text);
    settings_->sync();
}
