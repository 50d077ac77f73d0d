// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's translation and Qt's own (the standard dialogs' buttons, the command line's
// usage) for the first of the user's languages that the program speaks, installed into the
// running application for as long as the object lives. English, C and POSIX come first in no
// translation: the program's texts are written in English.
class Translations {
  public:
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose translation is installed ("de", "pt_BR"), or empty for English.
    const QString& language() const { return language_; }

  private:
    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
    QString language_;
};
