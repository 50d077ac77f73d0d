#pragma once

#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/Services.h"

#include <QString>
#include <functional>

class QCheckBox;
class QPlainTextEdit;

// What the search run uses of the main window: its controls, its run state, and the window's
// way of running one numbered statement under its error report.
struct SearchRunWindow {
    PushButton& startButton;
    QPlainTextEdit& phraseBox;
    QCheckBox& matchCaseBox;
    ListView& inputList;
    ListView& results;
    ProgressBar& progressBar;
    bool& stopRequested;
    QString& savedStartCaption;
    // Shows the hourglass (true) or the normal pointer (false).
    std::function<void(bool)> showHourglass;
    // Runs a statement under its line number; false when it failed and was reported.
    std::function<bool(int, const std::function<void()>&)> guarded;
    Services& services;
    QString applicationTitle;
};

// A click on the start button: starts a search run over the input list, or, while one runs,
// asks it to stop at the next file. Every file that lacks the phrase is appended to the results.
void StartOrStopSearch(SearchRunWindow& window);

// The phrase box's text without the spaces around it (other blanks stay): empty when there is
// nothing to search for.
QString trimSpaces(const QString& text);
