// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the real window's phrase box after a long phrase was pasted into it: the time from a
// key press to the box painted with the new text, median over many keys, for a phrase of one
// paragraph of words and for one of many short lines.
//
//   bench_phrase_box [KILOBYTES]   the phrase's length (1024)
#include "app/Form1.h"
#include "platform/MemoryReuse.h"
#include "platform/testing/FakeServices.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString phraseOf(qsizetype length, QChar separator) {
    QString text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i) {
        text += QStringLiteral("word") + QString::number(i);
        text += i % 12 == 11 ? separator : QLatin1Char(' ');
    }
    text.truncate(length);
    return text;
}

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &up);
}

struct Typing {
    double pasteMs = 0;
    double keyMs = -1; // the median; -1 when the box's text came out wrong
};

// Pastes the phrase into the emptied box and types in the middle of it, each until the box is
// painted: a letter, then a backspace, alternately.
Typing typeInto(Form1& form, const QString& phrase, int keys) {
    TextBox& box = *form.Text1;
    box.clear();
    box.setFocus();
    QGuiApplication::clipboard()->setText(phrase);
    QElapsedTimer pasting;
    pasting.start();
    press(&box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    Typing typing;
    typing.pasteMs = static_cast<double>(pasting.nsecsElapsed()) / 1e6;
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(cursor);
    QCoreApplication::processEvents();
    box.viewport()->repaint();

    std::vector<double> ms;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer t;
        t.start();
        if (i % 2 == 0)
            press(&box, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        else
            press(&box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        box.viewport()->repaint();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    if (box.text() == phrase)
        typing.keyMs = ms[ms.size() / 2];
    return typing;
}

} // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // as the program does when it starts
    QApplication app(argc, argv);
    const qsizetype length = app.arguments().value(1, QStringLiteral("1024")).toLongLong() * 1024;
    FakeServices fakes;
    Form1 form(fakes.services());
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();

    const Typing paragraph = typeInto(form, phraseOf(length, QLatin1Char(' ')), 20);
    const Typing lines = typeInto(form, phraseOf(length, QLatin1Char('\n')), 20);
    std::printf("phrase box of %lld characters, one paragraph: pasted in %.1f ms, "
                "a key %.1f ms\n",
                static_cast<long long>(length), paragraph.pasteMs, paragraph.keyMs);
    std::printf("phrase box of %lld characters, lines of 12 words: pasted in %.1f ms, "
                "a key %.1f ms\n",
                static_cast<long long>(length), lines.pasteMs, lines.keyMs);
    return paragraph.keyMs >= 0 && lines.keyMs >= 0 ? 0 : 1;
}
