// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoxModality.h"
#include "platform/Services.h"

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <random>

// The real platform services over Qt and the system.

class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(BoxModality& modality) : modality_(modality) {}
    MsgAnswer messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& caption) override;
    QString inputBox(const QString& prompt, const QString& caption,
                     const QString& defaultText) override;

  private:
    BoxModality& modality_;
};

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(BoxModality& modality) : modality_(modality) {}
    QStringList openFiles(const QString& title, const std::vector<DialogFilter>& filters,
                          bool multiSelect) override;
    QString saveFile(const QString& title, const std::vector<DialogFilter>& filters) override;
    QString browseForFolder(const QString& prompt, const QString& initialFolder) override;

    // "Text Files (*.txt)" + "*.txt" as Qt's name filter; "*.*" means every file, as users expect.
    static QString qtFilter(const std::vector<DialogFilter>& filters);

  private:
    BoxModality& modality_;
};

class QtClipboard : public Clipboard {
  public:
    bool clear() override;
    bool setText(const QString& text) override;
};

class QtShell : public Shell {
  public:
    void open(const QUrl& target) override;
    // Asks org.freedesktop.FileManager1.ShowItems on the session bus without waiting; an error
    // or no answer within a few seconds opens the folder instead.
    void showItem(const QUrl& file, const QUrl& folder) override;
};

class StdRandomSource : public RandomSource {
  public:
    void seed(uint32_t seed) override { engine_.seed(seed); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  private:
    std::mt19937 engine_{0};
};

class QtEventLoop : public EventLoop {
  public:
    // The longest a yield leaves the window system's new input unread, in milliseconds.
    static constexpr int PollInterval = 5;
    void yield() override;
    bool nextYieldTakesInput() const override;

  private:
    QElapsedTimer lastPoll_;
};

class QtDesktopServices : public DesktopServices {
  public:
    QPoint cursorPos() override;
    void exitProcess() override;
};

// The whole real set, owned in one place by main().
class QtServices {
  public:
    QtServices();
    Services& services() { return *services_; }

  private:
    BoxModality modality_;
    QtMessageBoxes boxes_{modality_};
    QtFileDialogs dialogs_{modality_};
    QtClipboard clipboard_;
    QtShell shell_;
    StdRandomSource random_;
    QtEventLoop loop_;
    QtDesktopServices desktop_;
    SettingsStore settings_;
    std::unique_ptr<Services> services_;
};
