// SPDX-License-Identifier: GPL-3.0-or-later
// The real boxes and dialogs hold the main window with a modality of their own: while one is up
// the window takes none of the user's input but its close request and the clicks a box lets
// through, and the keyboard stays in the box.
#include "platform/QtServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A main window with two buttons that counts their clicks and its close requests.
class Window : public QWidget {
  public:
    Window() {
        resize(300, 200);
        setAcceptDrops(true);
        stop.setGeometry(10, 10, 100, 30);
        other.setGeometry(10, 60, 100, 30);
        connect(&stop, &QPushButton::clicked, this, [this] { ++stops; });
        connect(&other, &QPushButton::clicked, this, [this] { ++others; });
    }
    QPushButton stop{QStringLiteral("Stop"), this};
    QPushButton other{QStringLiteral("Other"), this};
    int stops = 0;
    int others = 0;
    int closes = 0;
    int activations = 0;
    int drags = 0;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        ++drags;
        event->acceptProposedAction();
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            ++activations;
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->ignore();
    }
};

QDialog* shownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// What the user meets while a box is up.
struct WhileUp {
    QDialog* box = nullptr;
    bool qtModal = true;
    bool overWindow = false;
    bool focusInBox = false;
    bool focusCameBack = false;
    bool dropAccepted = true;
};

// Acts as the user once the box is up: clicks both buttons, types at the window and drags files
// onto it, asks it to close, activates it as a click would, then answers the box with keys at
// whatever has the keyboard focus.
WhileUp actWhileUp(Window& window, const QString& typed, Qt::Key answer) {
    WhileUp seen;
    seen.box = shownDialog();
    if (!seen.box)
        return seen;
    // Qt's own modality drops the close request of the window it blocks.
    seen.qtModal = QGuiApplication::modalWindow() != nullptr;
    seen.overWindow = seen.box->parentWidget() == &window;
    seen.focusInBox = QTest::qWaitFor([&] { return QApplication::activeWindow() == seen.box; });
    QTest::mouseClick(&window.other, Qt::LeftButton);
    QTest::mouseClick(&window.stop, Qt::LeftButton);
    QTest::keyClick(&window.other, Qt::Key_Space);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QDir::tempPath())});
    QDragEnterEvent drag(QPoint(150, 150), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drag);
    seen.dropAccepted = drag.isAccepted();
    window.close();
    const int activations = window.activations;
    window.activateWindow();
    seen.focusCameBack =
        QTest::qWaitFor([&] { return window.activations > activations; }, 2000) &&
        QTest::qWaitFor([&] { return QApplication::activeWindow() == seen.box; }, 2000);
    if (!typed.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), answer);
    if (seen.box->isVisible()) // keys that missed the box must not leave the test hanging
        seen.box->reject();
    return seen;
}

} // namespace

class TestBoxModality : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyBoxHoldsTheWindowButLetsItClose() {
        struct Case {
            const char* kind;
            QString typed;
            Qt::Key answer;
            QString expected;
        };
        const Case cases[] = {
            {"message box", {}, Qt::Key_Return, "Ok"},
            {"yes/no box", {}, Qt::Key_Return, "Yes"},
            {"input box", "typed", Qt::Key_Return, "typed"},
            {"open files", {}, Qt::Key_Escape, ""},
            {"save", {}, Qt::Key_Escape, ""},
            {"folder", {}, Qt::Key_Escape, ""},
        };
        for (const Case& c : cases) {
            const QString kind = QString::fromLatin1(c.kind);
            Window window;
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            BoxModality modality;
            int shows = 0;
            bool boxUpAtShow = true;
            const BoxModality::Owner owner(modality, window, [&] {
                ++shows;
                boxUpAtShow = shownDialog() != nullptr;
            });
            QtMessageBoxes boxes(modality);
            QtFileDialogs dialogs(modality);
            WhileUp seen;
            QTimer::singleShot(0, &window, [&] { seen = actWhileUp(window, c.typed, c.answer); });

            QString answer;
            if (kind == "message box")
                answer = boxes.messageBox("text", MsgButtons::Ok, MsgIcon::Warning, "Caption") ==
                                 MsgAnswer::Ok
                             ? "Ok"
                             : "?";
            else if (kind == "yes/no box")
                answer = boxes.messageBox("text", MsgButtons::YesNo, MsgIcon::None, "Caption") ==
                                 MsgAnswer::Yes
                             ? "Yes"
                             : "No";
            else if (kind == "input box")
                answer = boxes.inputBox("prompt", "Caption", QString());
            else if (kind == "open files")
                answer = dialogs.openFiles("Open", {{"All Files", "*.*"}}, true).join('|');
            else if (kind == "save")
                answer = dialogs.saveFile("Save", {{"Text Files", "*.txt"}});
            else
                answer = dialogs.browseForFolder("Folder", QDir::tempPath());

            QVERIFY2(seen.box, c.kind);
            QCOMPARE(shows, 1);
            QVERIFY2(!boxUpAtShow, c.kind); // the window caught up before the box appeared
            QVERIFY2(!seen.qtModal, c.kind);
            QVERIFY2(seen.overWindow, c.kind);
            QVERIFY2(seen.focusInBox, c.kind);
            QVERIFY2(seen.focusCameBack, c.kind);
            QCOMPARE(window.others, 0);
            QCOMPARE(window.stops, 0);
            QCOMPARE(window.drags, 0);
            QVERIFY2(!seen.dropAccepted, c.kind);
            QCOMPARE(window.closes, 1);
            QCOMPARE(answer, c.expected);
            // Once the box is gone the window has the keyboard and takes clicks again.
            QTRY_VERIFY2(window.isActiveWindow(), c.kind);
            QTest::mouseClick(&window.other, Qt::LeftButton);
            QCOMPARE(window.others, 1);
        }
    }

    // A control that a box lets through takes clicks only while it says so; a press that went
    // through is followed by its release, even if the control stopped taking clicks between.
    void aBoxLetsClicksThroughToOneControlWhileItTakesThem() {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        BoxModality modality;
        const BoxModality::Owner owner(modality, window, [] {});
        QtMessageBoxes boxes(modality);
        bool takes = true;
        connect(&window.stop, &QPushButton::pressed, this, [&] { takes = false; });
        const ClickThrough through{&window.stop, [&] { return takes; }};
        const BoxModality::LetClicksThrough letThrough(modality, through);
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(&window.stop, Qt::LeftButton); // taken; no more after it
            QTest::mouseClick(&window.stop, Qt::LeftButton);
            QTest::mouseClick(&window.other, Qt::LeftButton);
            if (QDialog* box = shownDialog())
                box->accept();
        });
        boxes.messageBox("text", MsgButtons::Ok, MsgIcon::None, "Caption");
        QCOMPARE(window.stops, 1);
        QVERIFY(!window.stop.isDown());
        QCOMPARE(window.others, 0);
    }
};

QTEST_MAIN(TestBoxModality)
#include "test_box_modality.moc"
