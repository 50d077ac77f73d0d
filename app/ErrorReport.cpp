// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorReport.h"

#include <optional>

const QString ErrorReport::SupportAddress = QStringLiteral("support@quillmark.example");

QString ErrorReport::text(const QString& description, const QString& location, int line) {
    return description + QStringLiteral("\r\n") + location + QStringLiteral("at line ") +
           QString::number(line) + QStringLiteral("\r\r") +
           QStringLiteral("Please email screenshot of this message to ") + SupportAddress;
}

void ErrorReport::show(const QString& description, const QString& location, int line) {
    std::optional<BoxModality::LetClicksThrough> letThrough;
    if (modality_)
        letThrough.emplace(*modality_, through_);
    boxes_.messageBox(text(description, location, line), MsgButtons::Ok, MsgIcon::Warning,
                      QStringLiteral("Application Error"));
}

QString formLocation(const char* handler) {
    return QStringLiteral("in Vantorel2021/08/31.Form1.") + QString::fromLatin1(handler) +
           QLatin1Char(' ');
}

QString moduleLocation(const char* module, const char* procedure) {
    return QStringLiteral("in CorvathTitle2021/08/31.") + QString::fromLatin1(module) +
           QLatin1Char('.') + QString::fromLatin1(procedure) + QLatin1Char(' ');
}
