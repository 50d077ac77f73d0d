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
    // Shows a value or text still waiting for its turn at once.
    void showPending();

  private:
    void showSoon();
    void showNow();

    int value_ = 0;
    QString text_;
    QElapsedTimer lastShown_;
    QTimer pending_;
};
