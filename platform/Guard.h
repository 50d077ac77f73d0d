// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a guarded procedure's failures go: the main window's error report, which shows the
// failure and lets the procedure go on with its next statement.
class FailureReport {
  public:
    virtual ~FailureReport() = default;
    virtual void show(const QString& description, const QString& location, int line) = 0;
};

// Runs the numbered statements of one procedure. With a report, a statement that fails is
// reported under the procedure's location and line, and the procedure resumes with its next
// statement; without one, the failure passes up to the caller unchanged. A statement is called
// where it stands and never copied, so guarding one costs no allocation even on a million files.
//
//     Guard g(report, formLocation("PushButton6_Click"));
//     g(100, [&] { results.clear(); });
class Guard {
  public:
    // Lets every failure pass up to the caller.
    Guard() = default;
    Guard(FailureReport& report, QString location)
        : report_(&report), location_(std::move(location)) {}

    // Runs one numbered statement; false when it failed and was reported.
    template <class Statement> bool operator()(int line, Statement&& statement) const {
        if (!report_) {
            statement();
            return true;
        }
        try {
            statement();
            return true;
        } catch (...) {
            reportCurrentFailure(line);
            return false;
        }
    }

  private:
    // Reports the failure being handled, if it is one the report describes (a platform error,
    // exhausted memory, any standard exception); anything else passes up.
    void reportCurrentFailure(int line) const;

    FailureReport* report_ = nullptr;
    QString location_;
};
