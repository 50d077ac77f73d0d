// SPDX-License-Identifier: GPL-3.0-or-later
// The real boxes and dialogs hold the main window with a modality of their own: while one is up
// the window takes none of the user's input but its close request and the clicks a box lets
// through, and the keyboard stays in the box.
#include "platform/QtServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A main window with two buttons that counts their clicks and its close requests, a text box
// and a long list.
class Window : public QWidget {
  public:
    Window() {
        resize(300, 320);
        setAcceptDrops(true);
        stop.setGeometry(10, 10, 100, 30);
        other.setGeometry(10, 60, 100, 30);
        text.setGeometry(10, 110, 200, 60);
        list.setGeometry(10, 190, 200, 100);
        for (int row = 0; row < 200; ++row)
            list.addItem(QString::number(row));
        connect(&stop, &QPushButton::clicked, this, [this] { ++stops; });
        connect(&other, &QPushButton::clicked, this, [this] { ++others; });
    }
    QPushButton stop{QStringLiteral("Stop"), this};
    QPushButton other{QStringLiteral("Other"), this};
    QPlainTextEdit text{QStringLiteral("abcdef"), this};
    QListWidget list{this};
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

// The centre of a control in the coordinates of its window.
QPoint centreOf(const QWidget& control) {
    return control.mapTo(control.window(), control.rect().center());
}

// A press, a hold as a hand makes, and a release, each given to the main window as the window
// system gives it: not to the control.
void holdClick(Window& window, const QWidget& pressed, const QWidget& released) {
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, centreOf(pressed));
    QTest::qWait(120);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, centreOf(released));
}

// The wheel turned over a control, as the window system hands it to the window.
void turnWheel(Window& window, const QWidget& over) {
    const QPoint at = centreOf(over);
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::sendEvent(window.windowHandle(), &wheel);
}

// The text box has the keyboard focus with the caret after "ab".
void focusText(Window& window) {
    window.text.setFocus();
    QTextCursor caret = window.text.textCursor();
    caret.setPosition(2);
    window.text.setTextCursor(caret);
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

    // Every kind of input the window is given under a box leaves it as it was: the keyboard
    // focus, the caret, the buttons' state, the list's scroll position, the text.
    void inputHeldBackLeavesNoTrace() {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focusText(window);
        BoxModality modality;
        const BoxModality::Owner owner(modality, window, [] {});
        QtMessageBoxes boxes(modality);
        bool otherDownWhileUp = false;
        QWidget* focusWhileUp = nullptr;
        QTimer::singleShot(0, &window, [&] {
            QDialog* box = shownDialog();
            if (!box || !QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }))
                return;
            QWindow* handle = window.windowHandle();
            QTest::mouseClick(handle, Qt::LeftButton, {}, centreOf(window.text) + QPoint(80, 0));
            QTest::mouseDClick(handle, Qt::LeftButton, {}, centreOf(window.text));
            QTest::mouseMove(handle, centreOf(window.stop));
            turnWheel(window, window.list);
            QTest::keyClick(handle, Qt::Key_End);
            for (Qt::Key key : {Qt::Key_T, Qt::Key_Y, Qt::Key_Space, Qt::Key_Backspace})
                QTest::keyClick(handle, key);
            holdClick(window, window.list, window.list);
            QTest::mousePress(handle, Qt::LeftButton, {}, centreOf(window.other));
            otherDownWhileUp = window.other.isDown();
            QTest::qWait(120);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, centreOf(window.other));
            // The control that gets the keyboard once the window has it again.
            focusWhileUp = window.focusWidget();
            box->accept();
        });
        boxes.messageBox("text", MsgButtons::Ok, MsgIcon::None, "Caption");
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QVERIFY(!otherDownWhileUp);
        QCOMPARE(focusWhileUp, &window.text);
        QCOMPARE(window.others, 0);
        QVERIFY(!window.other.isDown());
        QCOMPARE(QApplication::focusWidget(), &window.text);
        QCOMPARE(window.text.toPlainText(), QStringLiteral("abcdef"));
        QCOMPARE(window.text.textCursor().position(), 2);
        QVERIFY(!window.text.textCursor().hasSelection());
        QCOMPARE(window.list.verticalScrollBar()->value(), 0);
        QCOMPARE(window.list.currentRow(), -1);
        // Once the box is gone the same input is taken.
        turnWheel(window, window.list);
        QVERIFY(window.list.verticalScrollBar()->value() > 0);
        holdClick(window, window.other, window.other);
        QCOMPARE(window.others, 1);
    }

    // A button that a box lets through takes a click however long it is held, also when the
    // window system activates the main window at the press and the box takes the keyboard back
    // before the release; only while it says so at the press; and only when the release is on
    // it, as any click. Nothing else of the window takes the clicks, and the focus stays.
    void aBoxLetsClicksThroughToOneButtonWhileItTakesThem() {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focusText(window);
        BoxModality modality;
        const BoxModality::Owner owner(modality, window, [] {});
        QtMessageBoxes boxes(modality);
        bool takes = true;
        connect(&window.stop, &QPushButton::pressed, this, [&] { takes = false; });
        const ClickThrough through{&window.stop, [&] { return takes; }};
        const BoxModality::LetClicksThrough letThrough(modality, through);
        bool downWhileHeld = false;
        bool activatedAtPress = false;
        bool boxTookKeyboardBack = false;
        int stopsAfterReleaseElsewhere = -1;
        QTimer::singleShot(0, &window, [&] {
            QDialog* box = shownDialog();
            if (!box || !QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }))
                return;
            QWindow* handle = window.windowHandle();
            QTest::mousePress(handle, Qt::LeftButton, {}, centreOf(window.stop));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, centreOf(window.other));
            stopsAfterReleaseElsewhere = window.stops;
            QTest::mousePress(handle, Qt::LeftButton, {}, centreOf(window.stop));
            downWhileHeld = window.stop.isDown();
            window.activateWindow();
            activatedAtPress = QTest::qWaitFor(
                [&] { return QApplication::activeWindow() == window.window(); }, 500);
            boxTookKeyboardBack =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 2000);
            QTest::qWait(120);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, centreOf(window.stop));
            holdClick(window, window.stop, window.stop); // no longer taken
            holdClick(window, window.other, window.other);
            box->accept();
        });
        boxes.messageBox("text", MsgButtons::Ok, MsgIcon::None, "Caption");
        QCOMPARE(stopsAfterReleaseElsewhere, 0);
        QVERIFY(downWhileHeld);
        QVERIFY(activatedAtPress);
        QVERIFY(boxTookKeyboardBack);
        QCOMPARE(window.stops, 1);
        QVERIFY(!window.stop.isDown());
        QCOMPARE(window.others, 0);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), &window.text);
    }

    // Only the left button clicks through a box: a right or middle click on the button the box
    // lets through does nothing, as on any button.
    void onlyTheLeftButtonClicksThrough_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void onlyTheLeftButtonClicksThrough() {
        QFETCH(int, button);
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        BoxModality modality;
        const BoxModality::Owner owner(modality, window, [] {});
        QtMessageBoxes boxes(modality);
        const ClickThrough through{&window.stop, [] { return true; }};
        const BoxModality::LetClicksThrough letThrough(modality, through);
        bool boxUp = false;
        QTimer::singleShot(0, &window, [&] {
            QDialog* box = shownDialog();
            boxUp = box && QTest::qWaitFor([&] { return QApplication::activeWindow() == box; });
            QWindow* handle = window.windowHandle();
            QTest::mousePress(handle, Qt::MouseButton(button), {}, centreOf(window.stop));
            QTest::qWait(120);
            QTest::mouseRelease(handle, Qt::MouseButton(button), {}, centreOf(window.stop));
            if (box)
                box->accept();
        });
        boxes.messageBox("text", MsgButtons::Ok, MsgIcon::None, "Caption");
        QVERIFY(boxUp);
        QCOMPARE(window.stops, 0);
        QVERIFY(!window.stop.isDown());
    }

    // A box over a window that is not shown yet, as a report of the start-up is, stands in the
    // middle of the screen; one over a shown window, in the middle of the window.
    void aBoxStandsInTheMiddle() {
        for (bool windowShown : {false, true}) {
            Window window;
            if (windowShown) {
                window.move(10, 20);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
            }
            BoxModality modality;
            const BoxModality::Owner owner(modality, window, [] {});
            QtMessageBoxes boxes(modality);
            QRect box;
            QTimer::singleShot(0, &window, [&] {
                if (QDialog* shown = shownDialog()) {
                    box = shown->frameGeometry();
                    shown->accept();
                }
            });
            boxes.messageBox("Invalid picture\r\nin Form_Load at line 108", MsgButtons::Ok,
                             MsgIcon::Warning, "Application Error");
            const QPoint middle =
                windowShown ? window.frameGeometry().center()
                            : QGuiApplication::primaryScreen()->availableGeometry().center();
            QVERIFY(box.isValid());
            QVERIFY2((box.center() - middle).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("box at %1,%2, middle %3,%4")
                                    .arg(box.center().x())
                                    .arg(box.center().y())
                                    .arg(middle.x())
                                    .arg(middle.y())));
        }
    }
};

QTEST_MAIN(TestBoxModality)
#include "test_box_modality.moc"
