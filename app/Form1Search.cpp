// SPDX-License-Identifier: GPL-3.0-or-later
// The search run's handler of the main window, and what the run uses of the window.
#include "app/Form1.h"

#include <QCheckBox>

void Form1::PushButton1_Click() {
    // A run started inside a save's yield would run to its end before the save could write its
    // file, and would change the rows the save gathers: while a save is under way a click that
    // would start a run does nothing. One that stops a run (a save inside the run) still stops it.
    if (savesUnderWay_ > 0 && !searchRun_->running())
        return;
    // The run's reports take a click on "Stop": a run over thousands of unreadable files can be
    // stopped from its first report instead of answered to its end.
    ErrorReport report(services_.boxes, services_.modality,
                       {PushButton1, [this] { return searchRun_->clickStops(); }});
    searchRun_->startOrStop(Guard(report, formLocation("PushButton1_Click")));
}

QString Form1::startCaption() const {
    return PushButton1->caption();
}

void Form1::setStartCaption(const QString& caption) {
    PushButton1->setCaption(caption);
}

const QString& Form1::phrase() {
    return phraseText_->text();
}

bool Form1::matchCase() const {
    return Check4->checkState() != Qt::Unchecked;
}

void Form1::setProgress(int percent) {
    ProgressBar1->setValue(percent);
}

void Form1::setProgressText(const QString& text) {
    ProgressBar1->setBarText(text);
}

void Form1::showProgressNow() {
    ProgressBar1->showPending();
}

void Form1::showHourglass(bool busy) {
    pointer_.set(busy ? PointerShape::Hourglass : PointerShape::Default);
}

void Form1::showMessage(const QString& text) {
    services_.boxes.messageBox(text, MsgButtons::Ok, MsgIcon::None, applicationTitle_);
}
