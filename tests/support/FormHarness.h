// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Form1.h"
#include "platform/testing/FakeServices.h"

#include <QDir>
#include <QFile>
#include <memory>

// A real main window over the platform doubles, with a program folder of its own.
struct FormHarness {
    explicit FormHarness(const QByteArray& codePage = "UTF-8") : fakes(codePage) {}

    // Builds the window and runs its load step.
    Form1& load() {
        form = std::make_unique<Form1>(fakes.services());
        form->Form_Load();
        return *form;
    }
    // Lays a file beside the program, its folders included.
    QString putProgramFile(const QString& relative, const QByteArray& bytes) const {
        const QString path = fakes.programFolder() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    FakeServices fakes;
    std::unique_ptr<Form1> form;
};
