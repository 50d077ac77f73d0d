// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Form1.h"
#include "platform/testing/FakeServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <vector>

// The real main window, shown, over the platform doubles: the handlers run as they do for the
// user, with every yield letting Qt's events through.
struct BenchWindow {
    BenchWindow() : form(fakes.services()) {
        form.Form_Load();
        form.show();
        QCoreApplication::processEvents();
    }
    FakeServices fakes;
    Form1 form;
};

// The median of several timed runs, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Runs a command with its output thrown away; false when it did not end well.
inline bool runQuietly(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
