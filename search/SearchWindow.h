// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a search run uses of the main window, which implements it: the start button's caption,
// the phrase and the case mode as they stand, the progress bar, the pointer and the message box.
class SearchWindow {
  public:
    virtual ~SearchWindow() = default;

    virtual QString startCaption() const = 0;
    virtual void setStartCaption(const QString& caption) = 0;
    // The phrase box's text as it stands now.
    virtual const QString& phrase() = 0;
    // Whether "Match Case" is ticked now.
    virtual bool matchCase() const = 0;
    virtual void setProgress(int percent) = 0;
    virtual void setProgressText(const QString& text) = 0;
    // Shows the progress set so far at once: the run is about to keep the window waiting.
    virtual void showProgressNow() = 0;
    // The hourglass (true) or the normal pointer (false).
    virtual void showHourglass(bool busy) = 0;
    // A message box under the program's title.
    virtual void showMessage(const QString& text) = 0;
};
