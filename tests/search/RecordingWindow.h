// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Guard.h"
#include "platform/ListModel.h"
#include "platform/testing/Fakes.h"
#include "search/SearchRun.h"
#include "search/SearchWindow.h"

#include <QStringList>

// The window as the run sees it: every call is written down as one line.
class RecordingWindow : public SearchWindow {
  public:
    QString caption = QStringLiteral("Start Searching");
    QString phraseText;
    bool matching = true;
    QStringList calls;

    QString startCaption() const override { return caption; }
    void setStartCaption(const QString& c) override {
        caption = c;
        calls << "caption " + c;
    }
    const QString& phrase() override { return phraseText; }
    bool matchCase() const override { return matching; }
    void setProgress(int percent) override { calls << "progress " + QString::number(percent); }
    void setProgressText(const QString& text) override { calls << "text " + text; }
    void showProgressNow() override { calls << "show now"; }
    void showHourglass(bool busy) override { calls << (busy ? "hourglass" : "normal pointer"); }
    void showMessage(const QString& text) override { calls << "message " + text; }
};

class RecordingReport : public FailureReport {
  public:
    void show(const QString& description, const QString& location, int line) override {
        shown << QStringLiteral("%1%2@%3").arg(location, description).arg(line);
    }
    QStringList shown;
};

// A search run over two lists of entries, without a window: the recording window, the event
// loop's double (its yields run no Qt events) and a recording error report.
struct RecordedRun {
    explicit RecordedRun(const SearchAheadLimits& ahead = {})
        : run(window, input, results, loop, CodePage::named("UTF-8"), ahead) {
        loop.processQtEvents = false;
    }
    // A click on the start button.
    void click() { run.startOrStop(Guard(report, QStringLiteral("here "))); }
    void search(const QString& phrase, bool matchCase = true) {
        window.phraseText = phrase;
        window.matching = matchCase;
        click();
    }

    RecordingWindow window;
    ListModel input;
    ListModel results;
    FakeEventLoop loop;
    RecordingReport report;
    SearchRun run;
};
