// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

// A progress bar from 0 to 100 that shows a text of the caller's on the bar. Value and text are
// taken at once, but shown at most every ShowInterval milliseconds: a run over many small files
// sets both for every file, and painting each would cost more than the files.
class ProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    static constexpr int ShowInterval = 100;

    explicit ProgressBar(QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int value);
    QString barText() const { return text_; }
    void setBarText(const QString& text);
    // Shows what was set and not shown yet, now: for a caller that is about to keep the window
    // waiting for a while.
    void showPending();

  private:
    void showSoon();
    void showNow();
    void settle();

    int value_ = 0;
    QString text_;
    int shownValue_ = 0;
    QString shownText_;
    QElapsedTimer lastShown_;
    QTimer pending_;
    // A show that was overdue happened at once; changes right after it (the text that follows
    // the value) are shown when the event loop next delivers posted events, not a whole
    // interval later.
    bool settlePosted_ = false;
};
