// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtServices.h"

#include "platform/Processors.h"

#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "platform/TerminationHold.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace {
// The program's texts break lines with carriage returns. A line that names an absurdly long
// path is shown by its beginning (the box would lay it all out, and no one reads it), and a
// path's bytes that are no text as the replacement mark.
QString displayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return displayLines(text);
}

// A file dialog that takes a typed name as it stands: a name that does not exist is handed to
// the program, whose own rules and messages then apply to it as to any other name, instead of the
// dialog refusing it. A name that exists goes the dialog's usual way (a folder is entered).
class TypedNameFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        const QStringList names = selectedFiles();
        const bool missing = std::any_of(names.begin(), names.end(), [](const QString& name) {
            return !QFileInfo::exists(name);
        });
        if (missing) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

MsgAnswer QtMessageBoxes::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                     const QString& caption) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption,
                    displayText(text),
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                 : QMessageBox::Ok,
                    modality_.owner());
    // A message box's result is the button that answered it.
    const int r = modality_.exec(box);
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString QtMessageBoxes::inputBox(const QString& prompt, const QString& caption,
                                 const QString& defaultText) {
    QInputDialog box(modality_.owner());
    box.setWindowTitle(caption);
    box.setLabelText(displayText(prompt));
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(defaultText);
    return modality_.exec(box) == QDialog::Accepted ? box.textValue() : QString();
}

QString QtFileDialogs::qtFilter(const std::vector<DialogFilter>& filters) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    QStringList out;
    for (const DialogFilter& f : filters) {
        QString patterns = f.pattern;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& p : list)
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        QString description = f.description;
        description.remove(trailingPatterns);
        out << description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QStringList QtFileDialogs::openFiles(const QString& title, const std::vector<DialogFilter>& filters,
                                     bool multiSelect) {
    TypedNameFileDialog dialog(modality_.owner(), title, QString(), qtFilter(filters));
    dialog.setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (modality_.exec(dialog) != QDialog::Accepted)
        return {};
    QStringList chosen = dialog.selectedFiles();
    for (QString& path : chosen)
        path = pathFromQt(path);
    return chosen;
}

QString QtFileDialogs::saveFile(const QString& title, const std::vector<DialogFilter>& filters) {
    TypedNameFileDialog dialog(modality_.owner(), title, QString(), qtFilter(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks the overwrite question itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (modality_.exec(dialog) != QDialog::Accepted)
        return {};
    return pathFromQt(dialog.selectedFiles().value(0));
}

QString QtFileDialogs::browseForFolder(const QString& prompt, const QString& initialFolder) {
    TypedNameFileDialog dialog(modality_.owner(), prompt,
                               QFile::decodeName(nativePath(initialFolder)));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (modality_.exec(dialog) != QDialog::Accepted)
        return {};
    return pathFromQt(dialog.selectedFiles().value(0));
}

bool QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
    return true;
}

bool QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    return QGuiApplication::clipboard()->text() == text;
}

void QtShell::open(const QUrl& target) {
    QDesktopServices::openUrl(target);
}

void QtShell::showItem(const QUrl& file, const QUrl& folder) {
    constexpr int kAnswerTimeoutMs = 5000;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(file.toEncoded())} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp,
                     [this, folder](QDBusPendingCallWatcher* finished) {
                         if (finished->isError())
                             open(folder);
                         finished->deleteLater();
                     });
}

bool QtEventLoop::nextYieldTakesInput() const {
    return !lastPoll_.isValid() || lastPoll_.elapsed() >= PollInterval;
}

void QtEventLoop::yield() {
    // Events posted inside the program are delivered at every yield. Asking the window system
    // for new input is a system call that would cost more than a small file's search, so it
    // happens at most every PollInterval ms: a click still arrives well within a blink.
    if (lastPoll_.isValid() && lastPoll_.elapsed() < PollInterval) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    QCoreApplication::processEvents();
    lastPoll_.start();
}

QPoint QtDesktopServices::cursorPos() {
    return QCursor::pos();
}

void QtDesktopServices::exitProcess() {
    if (!TerminationHold::inForce()) {
        // A helper thread that waits in the kernel for a file system that does not answer keeps
        // the process, and with it the connection to the display, until the file system
        // answers: the windows are taken off the screen first, so that a closed window is gone
        // at once whatever a thread waits for.
        for (QWindow* window : QGuiApplication::topLevelWindows())
            window->hide();
        QGuiApplication::sync();
    }
    // A file being written is finished first, so that it is whole and leaves no temporary.
    TerminationHold::exitWhenReleased(0);
}

QtServices::QtServices()
    : services_(std::make_unique<Services>(Services{
          boxes_, dialogs_, modality_, clipboard_, shell_, random_, loop_, desktop_, settings_,
          CodePage::system(), QCoreApplication::applicationDirPath(), availableProcessors()})) {
    useFileNameCodePage(services_->codePage);
}
