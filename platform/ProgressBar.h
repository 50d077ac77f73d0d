#pragma once

#include <QProgressBar>

// A progress bar from 0 to 100 that shows a text of the caller's on the bar.
class ProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    explicit ProgressBar(QWidget* parent = nullptr);
    QString barText() const { return text_; }
    void setBarText(const QString& text);

  private:
    QString text_;
};
