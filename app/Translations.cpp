// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where the build puts the program's compiled translations among its resources.
const QString ProgramTranslations = QStringLiteral(":/i18n");

// Whether a language of the user's list is one the program is written in: the search for a
// translation ends there, also when a later language would have one.
bool isSourceLanguage(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

} // namespace

Translations::Translations(const QLocale& locale) {
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isSourceLanguage(name))
            break;
        // "de_DE" finds vantorel_de; "zh_Hans_CN" finds none, and the next name, "zh_CN", does.
        if (!program_.load(QStringLiteral("vantorel_") + name, ProgramTranslations))
            continue;
        language_ = program_.language();
        programInstalled_ = QCoreApplication::installTranslator(&program_);
        if (qt_.load(QStringLiteral("qtbase_") + language_,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtInstalled_ = QCoreApplication::installTranslator(&qt_);
        break;
    }
}

Translations::~Translations() {
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
}
