// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoxModality.h"
#include "platform/Guard.h"
#include "platform/MessageBoxes.h"

#include <QString>

// The report every guarded handler shows for a failure: the platform's description, where it
// happened and at which numbered statement, and where to send a screenshot. Handlers run their
// statements under a Guard that reports here.
class ErrorReport : public FailureReport {
  public:
    static const QString SupportAddress;

    explicit ErrorReport(MessageBoxes& boxes) : boxes_(boxes) {}
    // A report during which a control of the window still takes clicks: a long operation's own
    // button can end it from its first report.
    ErrorReport(MessageBoxes& boxes, BoxModality& modality, ClickThrough through)
        : boxes_(boxes), modality_(&modality), through_(std::move(through)) {}

    static QString text(const QString& description, const QString& location, int line);
    void show(const QString& description, const QString& location, int line) override;

  private:
    MessageBoxes& boxes_;
    BoxModality* modality_ = nullptr;
    ClickThrough through_;
};

// The location text of a handler of the main window ("in Vantorel2021/08/31.Form1.X ").
QString formLocation(const char* handler);
// The location text of a procedure of a module ("in CorvathTitle2021/08/31.Module.X ").
QString moduleLocation(const char* module, const char* procedure);
