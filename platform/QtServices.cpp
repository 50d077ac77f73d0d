#include "platform/QtServices.h"

#include "platform/DisplayText.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdlib>

namespace {
// The program's texts break lines with carriage returns. A line that names an absurdly long
// path is shown by its beginning: the box would lay it all out, and no one reads it.
QString displayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return displayLines(text);
}
} // namespace

MsgAnswer QtMessageBoxes::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                     const QString& caption) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption,
                    displayText(text),
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                 : QMessageBox::Ok,
                    owner_);
    const int r = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString QtMessageBoxes::inputBox(const QString& prompt, const QString& caption,
                                 const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(owner_, caption, displayText(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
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
    const QString filter = qtFilter(filters);
    if (multiSelect)
        return QFileDialog::getOpenFileNames(owner_, title, QString(), filter);
    const QString one = QFileDialog::getOpenFileName(owner_, title, QString(), filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

QString QtFileDialogs::saveFile(const QString& title, const std::vector<DialogFilter>& filters) {
    // The caller asks the overwrite question itself.
    return QFileDialog::getSaveFileName(owner_, title, QString(), qtFilter(filters), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::browseForFolder(const QString& prompt, const QString& initialFolder) {
    return QFileDialog::getExistingDirectory(owner_, prompt, initialFolder,
                                             QFileDialog::ShowDirsOnly);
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
    std::_Exit(0);
}

QtServices::QtServices()
    : services_(std::make_unique<Services>(Services{boxes_, dialogs_, clipboard_, shell_, random_,
                                                    loop_, desktop_, settings_, CodePage::system(),
                                                    QCoreApplication::applicationDirPath()})) {}

void QtServices::setOwner(QWidget* owner) {
    boxes_.setOwner(owner);
    dialogs_.setOwner(owner);
}
