// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorReport.h"

#include <QCoreApplication>
#include <optional>

const QString ErrorReport::SupportAddress = QStringLiteral("support@quillmark.example");

QString ErrorReport::text(const QString& description, const QString& location, int line) {
    //: The report of a failure. %1 is the error's description, %2 the place in the program that
    //: failed (it ends in a space), %3 the line number, %4 the support address. Keep the line
    //: breaks (\r\n after %1, \r\r before the request) as they are.
    return QCoreApplication::translate("ErrorReport",
                                       "%1\r\n%2at line %3\r\rPlease email screenshot "
                                       "of this message to %4")
        .arg(description, location, QString::number(line), SupportAddress);
}

void ErrorReport::show(const QString& description, const QString& location, int line) {
    std::optional<BoxModality::LetClicksThrough> letThrough;
    if (modality_)
        letThrough.emplace(*modality_, through_);
    boxes_.messageBox(text(description, location, line), MsgButtons::Ok, MsgIcon::Warning,
                      QCoreApplication::translate("ErrorReport", "Application Error"));
}

QString formLocation(const char* handler) {
    return QStringLiteral("in Vantorel2021/08/31.Form1.") + QString::fromLatin1(handler) +
           QLatin1Char(' ');
}

QString moduleLocation(const char* module, const char* procedure) {
    return QStringLiteral("in CorvathTitle2021/08/31.") + QString::fromLatin1(module) +
           QLatin1Char('.') + QString::fromLatin1(procedure) + QLatin1Char(' ');
}
