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
#include <QPlainTextEdit>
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

// Pastes the phrase into the emptied box, then types in the middle of it: the median
// milliseconds of a key press (a letter, then a backspace, alternately) until the box is painted.
double keystrokeMs(Form1& form, const QString& phrase, int keys) {
    QPlainTextEdit& box = *form.Text1;
    box.clear();
    box.setFocus();
    QGuiApplication::clipboard()->setText(phrase);
    press(&box, Qt::Key_V, Qt::ControlModifier);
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
    return box.toPlainText() == phrase ? ms[ms.size() / 2] : -1;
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

    const double paragraph = keystrokeMs(form, phraseOf(length, QLatin1Char(' ')), 20);
    const double lines = keystrokeMs(form, phraseOf(length, QLatin1Char('\n')), 20);
    std::printf("keystroke in a phrase box of %lld characters: one paragraph %.1f ms, "
                "lines of 12 words %.1f ms\n",
                static_cast<long long>(length), paragraph, lines);
    return paragraph >= 0 && lines >= 0 ? 0 : 1;
}
