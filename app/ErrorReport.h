#pragma once

#include "platform/BoxModality.h"
#include "platform/MessageBoxes.h"
#include "platform/PlatformError.h"

#include <QString>
#include <exception>
#include <new>

// The report every guarded handler shows for a failure: the platform's description, where it
// happened and at which numbered statement, and where to send a screenshot.
class ErrorReport {
  public:
    static const QString SupportAddress;

    explicit ErrorReport(MessageBoxes& boxes) : boxes_(boxes) {}
    // A report during which a control of the window still takes clicks: a long operation's own
    // button can end it from its first report.
    ErrorReport(MessageBoxes& boxes, BoxModality& modality, ClickThrough through)
        : boxes_(boxes), modality_(&modality), through_(std::move(through)) {}

    static QString text(const QString& description, const QString& location, int line);
    void show(const QString& description, const QString& location, int line);

  private:
    MessageBoxes& boxes_;
    BoxModality* modality_ = nullptr;
    ClickThrough through_;
};

// The location text of a handler of the main window ("in Vantorel2021/08/31.Form1.X ").
QString formLocation(const char* handler);
// The location text of a procedure of a module ("in CorvathTitle2021/08/31.Module.X ").
QString moduleLocation(const char* module, const char* procedure);

// One guarded handler: its statements run one by one under their line numbers; a statement that
// fails is reported and the handler resumes with the next one. Usage:
//
//     Guard guard(report, formLocation("PushButton6_Click"));
//     guard(100, [&] { results.clearItems(); });
class Guard {
  public:
    Guard(ErrorReport& report, QString location)
        : report_(report), location_(std::move(location)) {}

    // Runs one numbered statement; false when it failed and was reported.
    template <class Statement> bool operator()(int line, Statement&& statement) {
        try {
            statement();
            return true;
        } catch (const PlatformError& e) {
            report_.show(e.description(), location_, line);
        } catch (const std::bad_alloc&) {
            report_.show(QStringLiteral("Out of memory"), location_, line);
        } catch (const std::exception& e) {
            report_.show(QString::fromUtf8(e.what()), location_, line);
        }
        return false;
    }

    const QString& location() const { return location_; }

  private:
    ErrorReport& report_;
    QString location_;
};
