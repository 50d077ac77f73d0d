// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/Fakes.h"

#include <QCoreApplication>

namespace {
// With no holdWhileOpen set, nothing is held while the double is open.
std::shared_ptr<void> holdOpen(const HoldWhileOpen& hold) {
    return hold ? hold() : nullptr;
}
} // namespace

MsgAnswer FakeMessageBoxes::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                       const QString& caption) {
    // held lives until the return, so the window stays held through onShow and the answer, as with
    // a real box.
    const std::shared_ptr<void> held = holdOpen(holdWhileOpen);
    shown.push_back({text, buttons, icon, caption});
    if (onShow)
        onShow(shown.back());
    // An Ok-only box takes no scripted answer, so the answers queue serves only the boxes that ask
    // something.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (answers.empty())
        return MsgAnswer::No;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

QString FakeMessageBoxes::inputBox(const QString& prompt, const QString& caption,
                                   const QString& defaultText) {
    const std::shared_ptr<void> held = holdOpen(holdWhileOpen);
    inputBoxes.push_back({prompt, caption, defaultText});
    // An empty queue gives the empty string, which callers read as Cancel.
    if (inputs.empty())
        return {};
    QString a = inputs.front();
    inputs.pop_front();
    return a;
}

QStringList FakeMessageBoxes::texts() const {
    QStringList out;
    for (const ShownBox& b : shown)
        out << b.text;
    return out;
}

QStringList FakeFileDialogs::openFiles(const QString& title,
                                       const std::vector<DialogFilter>& filters, bool multiSelect) {
    const std::shared_ptr<void> held = holdOpen(holdWhileOpen);
    // Each dialog is recorded with its kind ("open", "save" or "folder") before an answer is
    // taken, so a cancelled one still shows in opened.
    opened.push_back({QStringLiteral("open"), title, filters, multiSelect, {}});
    if (openAnswers.empty())
        return {};
    QStringList a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

QString FakeFileDialogs::saveFile(const QString& title, const std::vector<DialogFilter>& filters) {
    const std::shared_ptr<void> held = holdOpen(holdWhileOpen);
    opened.push_back({QStringLiteral("save"), title, filters, false, {}});
    if (saveAnswers.empty())
        return {};
    QString a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

QString FakeFileDialogs::browseForFolder(const QString& prompt, const QString& initialFolder) {
    const std::shared_ptr<void> held = holdOpen(holdWhileOpen);
    opened.push_back({QStringLiteral("folder"), prompt, {}, false, initialFolder});
    if (folderAnswers.empty())
        return {};
    QString a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

bool FakeClipboard::clear() {
    // Every call counts as an attempt, refused or not: with busyAttempts at 2 the first two calls
    // fail and the third clears, leaving attempts at 3.
    ++attempts;
    if (busyAttempts > 0) {
        --busyAttempts;
        return false;
    }
    text.clear();
    return true;
}

bool FakeClipboard::setText(const QString& t) {
    // The same refusal as in clear, sharing one busyAttempts count, so a clear that was refused
    // leaves fewer refusals for setText.
    ++attempts;
    if (busyAttempts > 0) {
        --busyAttempts;
        return false;
    }
    text = t;
    return true;
}

double FakeRandomSource::next() {
    if (values.empty())
        return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
}

void FakeEventLoop::yield() {
    // The count goes up before onYield, so the first yield reports 1.
    ++yields;
    if (onYield)
        onYield(yields);
    if (processQtEvents)
        QCoreApplication::processEvents();
}

void FakeEventLoop::answerEvents() {
    if (processQtEvents)
        QCoreApplication::processEvents();
}

void FakeDesktopServices::exitProcess() {
    // exited is set before the throw, so a test that catches ProcessExited can still check it.
    exited = true;
    throw ProcessExited{};
}
