#pragma once

#include "platform/Services.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Doubles of every platform service. Tests script the answers in advance and read back what
// the program showed, asked and did.

struct ShownBox {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString caption;
};

struct ShownInputBox {
    QString prompt;
    QString caption;
    QString defaultText;
};

class FakeMessageBoxes : public MessageBoxes {
  public:
    MsgAnswer messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& caption) override;
    QString inputBox(const QString& prompt, const QString& caption,
                     const QString& defaultText) override;

    // Answers for Yes/No boxes, taken in order; No when none is left.
    std::deque<MsgAnswer> answers;
    // Answers for input boxes, taken in order; the empty string (Cancel) when none is left.
    std::deque<QString> inputs;
    // Runs while a box is open, as if the user acted behind it (index of the box from 0).
    std::function<void(const ShownBox&)> onShow;
    // The modality a box holds the main window under while it is open, as a real box does;
    // none for boxes used on their own.
    BoxModality* modality = nullptr;

    std::vector<ShownBox> shown;
    std::vector<ShownInputBox> inputBoxes;
    QStringList texts() const;
};

class FakeFileDialogs : public FileDialogs {
  public:
    QStringList openFiles(const QString& title, const std::vector<DialogFilter>& filters,
                          bool multiSelect) override;
    QString saveFile(const QString& title, const std::vector<DialogFilter>& filters) override;
    QString browseForFolder(const QString& prompt, const QString& initialFolder) override;

    std::deque<QStringList> openAnswers; // empty list: Cancel
    std::deque<QString> saveAnswers;     // empty: Cancel
    std::deque<QString> folderAnswers;   // empty: Cancel
    // As for the message boxes.
    BoxModality* modality = nullptr;

    struct Opened {
        QString kind;
        QString title;
        std::vector<DialogFilter> filters;
        bool multiSelect = false;
        QString initialFolder;
    };
    std::vector<Opened> opened;
};

class FakeClipboard : public Clipboard {
  public:
    bool clear() override;
    bool setText(const QString& text) override;
    QString text;
    // The clipboard refuses this many attempts before it takes one.
    int busyAttempts = 0;
    int attempts = 0;
};

class FakeShell : public Shell {
  public:
    void open(const QUrl& target) override { opened.push_back(target); }
    std::vector<QUrl> opened;
};

class FakeRandomSource : public RandomSource {
  public:
    void seed(uint32_t s) override { seeds.push_back(s); }
    double next() override;
    std::deque<double> values; // 0.0 when none is left
    std::vector<uint32_t> seeds;
};

class FakeEventLoop : public EventLoop {
  public:
    void yield() override;
    int yields = 0;
    // Runs at every yield with the yield's number, counted from 1.
    std::function<void(int)> onYield;
    // Whether a yield also lets Qt's own pending events run.
    bool processQtEvents = true;
};

// Thrown by FakeDesktopServices::exitProcess, so a test sees that the handler went no further.
struct ProcessExited {};

class FakeDesktopServices : public DesktopServices {
  public:
    QPoint cursorPos() override { return cursor; }
    void exitProcess() override;
    QPoint cursor{0, 0};
    bool exited = false;
};

// The whole set, with a settings file and a program folder of its own in a temporary folder.
class FakeServices {
  public:
    // The code page defaults to UTF-8; tests that need another pin it here.
    explicit FakeServices(const QByteArray& codePage = "UTF-8");
    Services& services() { return *services_; }
    const QString& programFolder() const { return programFolder_; }
    // The INI file behind the settings store, for tests that write it as a user might.
    const QString& settingsFile() const { return settingsFile_; }
    // A fresh settings store over the same file, as a second start of the program sees it.
    void reopenSettings();

    BoxModality modality;
    FakeMessageBoxes boxes;
    FakeFileDialogs dialogs;
    FakeClipboard clipboard;
    FakeShell shell;
    FakeRandomSource random;
    FakeEventLoop loop;
    FakeDesktopServices desktop;
    std::unique_ptr<SettingsStore> settings;

  private:
    void rebuild();
    QTemporaryDir dir_;
    QString programFolder_;
    QString settingsFile_;
    QByteArray codePage_;
    std::unique_ptr<Services> services_;
};
