// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clipboard.h"
#include "platform/DesktopServices.h"
#include "platform/EventLoop.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/Shell.h"

#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Doubles of the platform services, one by one. Tests script the answers in advance and read back
// what the program showed, asked and did.

// While a double's box or dialog is "open" it holds what this gives, as a real one holds the
// main window (FakeServices gives the window's modality); nothing when unset.
using HoldWhileOpen = std::function<std::shared_ptr<void>()>;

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
    HoldWhileOpen holdWhileOpen;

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
    HoldWhileOpen holdWhileOpen;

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
    void showItem(const QUrl& file, const QUrl& folder) override {
        shown.emplace_back(file, folder);
    }
    std::vector<QUrl> opened;
    // The files shown in their folders, with the folders.
    std::vector<std::pair<QUrl, QUrl>> shown;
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
    // Every how many yields one takes input, as the window's polls do (the others only deliver
    // what the program posted); a test's onYield changes things only at those.
    int inputEvery = 1;
    bool nextYieldTakesInput() const override { return (yields + 1) % inputEvery == 0; }
    // The yields while waiting for another thread (a file being read, a call on a file system),
    // counted apart: how long such a call takes is no step of the work.
    void yieldWhileWaiting() override;
    int waitYields = 0;
    std::function<void(int)> onWaitYield;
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
