#pragma once

#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/Services.h"

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

class QCheckBox;
class TextBox;

// One numbered statement of the run, called where it stands: it refers to the code, it does not
// copy it, so running a statement costs no allocation even on a million files.
class Statement {
  public:
    template <class Code>
    requires(!std::is_same_v<std::remove_cvref_t<Code>, Statement>) Statement(Code&& code)
        : code_(const_cast<void*>(static_cast<const void*>(std::addressof(code)))),
          run_([](void* c) { (*static_cast<std::remove_reference_t<Code>*>(c))(); }) {}
    void operator()() const { run_(code_); }

  private:
    void* code_;
    void (*run_)(void*);
};

// What the search run uses of the main window: its controls, its run state, and the window's
// way of running one numbered statement under its error report.
struct SearchRunWindow {
    PushButton& startButton;
    TextBox& phraseBox;
    QCheckBox& matchCaseBox;
    ListView& inputList;
    ListView& results;
    ProgressBar& progressBar;
    bool& stopRequested;
    QString& savedStartCaption;
    // Shows the hourglass (true) or the normal pointer (false).
    std::function<void(bool)> showHourglass;
    // Runs a statement under its line number; false when it failed and was reported.
    std::function<bool(int, Statement)> guarded;
    Services& services;
    QString applicationTitle;
};

// A click on the start button: starts a search run over the input list, or, while one runs,
// asks it to stop at the next file. Every file that lacks the phrase is appended to the results.
void StartOrStopSearch(SearchRunWindow& window);

// Whether a click on the start button now asks the running search to stop: the button reads
// "Stop" exactly while a run goes on and no stop has been asked for.
bool clickStopsSearch(const PushButton& startButton);

// The phrase box's text without the spaces around it (other blanks stay): empty when there is
// nothing to search for.
QString trimSpaces(const QString& text);
