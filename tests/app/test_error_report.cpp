// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformError.h"
#include "support/FormHarness.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// Sends a plain mouse move at (3, 3) inside the widget, with its global position worked out from
// the widget's place, and no button held.
void moveOver(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

// Covers how Guard reports failures, how errno maps to numbers, and which pointer shape the window
// shows.
class TestErrorReport : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Guard runs each statement under its line number and returns false when the statement throws.
    // It shows one box for each failure, and the statements after a failure still run.
    void twoFailuresInARowAreReportedAndTheHandlerGoesOn() {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        Guard g(report, formLocation("PushButton2_Click"));
        QStringList ran;
        g(100, [&] { ran << "100"; });
        // The description comes from errno; EACCES gives "Permission denied".
        QVERIFY(!g(102, [&] { throw PlatformError::fromErrno(EACCES); }));
        QVERIFY(
            !g(104, [&] { throw PlatformError(PlatformError::FileNotFound, "File not found"); }));
        QVERIFY(g(106, [&] { ran << "106"; }));
        QCOMPARE(ran, QStringList({"100", "106"}));
        // Each box's text is the description, CR LF, the location and line, two CRs, and a closing
        // request line.
        QCOMPARE(boxes.texts(),
                 QStringList({"Permission denied\r\nin Vantorel2021/08/31.Form1.PushButton2_Click "
                              "at line 102\r\rPlease email screenshot of this message to "
                              "support@quillmark.example",
                              "File not found\r\nin Vantorel2021/08/31.Form1.PushButton2_Click at "
                              "line 104\r\rPlease email screenshot of this message to "
                              "support@quillmark.example"}));
        // Every report shows the same caption, a warning icon and a single OK button.
        for (const ShownBox& b : boxes.shown) {
            QCOMPARE(b.caption, QStringLiteral("Application Error"));
            QCOMPARE(b.icon, MsgIcon::Warning);
            QCOMPARE(b.buttons, MsgButtons::Ok);
        }
    }

    void failureInTheLastStatementGivesOneReport() {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        // A module location names the module and procedure; its prefix differs from the one a form
        // location gets.
        Guard g(report, moduleLocation("AddFolder", "GetSubDirectories2016"));
        // A std::runtime_error's what() text becomes the description, and one failing statement
        // gives exactly one box.
        g(160, [] { throw std::runtime_error("Out of stack space"); });
        QCOMPARE(boxes.shown.size(), size_t(1));
        QVERIFY(boxes.shown[0].text.startsWith(
            QStringLiteral("Out of stack space\r\nin CorvathTitle2021/08/31.AddFolder."
                           "GetSubDirectories2016 at line 160\r\r")));
    }

    // A statement that runs out of memory is reported in the program's own words, not the
    // library's ("std::bad_alloc").
    void exhaustedMemoryIsReportedAsOutOfMemory() {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        Guard g(report, formLocation("PushButton1_Click"));
        QVERIFY(!g(130, [] { throw std::bad_alloc(); }));
        // std::bad_array_new_length derives from std::bad_alloc, so it too must read as "Out of
        // memory".
        QVERIFY(!g(132, [] { throw std::bad_array_new_length(); }));
        QCOMPARE(boxes.shown.size(), size_t(2));
        for (const ShownBox& b : boxes.shown)
            QVERIFY2(b.text.startsWith(QStringLiteral("Out of memory\r\nin ")), qPrintable(b.text));
    }

    void errnoMapsOntoTheNumbersCallersTest_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("number");
        // Each errno maps to a fixed error number that callers compare against; ENOENT, for
        // instance, gives 53.
        QTest::newRow("ENOENT") << ENOENT << 53;
        QTest::newRow("EACCES") << EACCES << 70;
        QTest::newRow("ENOTDIR") << ENOTDIR << 76;
        QTest::newRow("ENOSPC") << ENOSPC << 61;
        QTest::newRow("EIO") << EIO << 57;
        QTest::newRow("ELOOP") << ELOOP << 75;
    }
    void errnoMapsOntoTheNumbersCallersTest() {
        QFETCH(int, err);
        QFETCH(int, number);
        const PlatformError e = PlatformError::fromErrno(err);
        QCOMPARE(e.number(), number);
        QVERIFY(!e.description().isEmpty());
    }

    // Moving over a button sets the custom pointer, and moving over any other area sets the
    // default one. Moving over ProgressBar1 changes nothing.
    void pointerFollowsTheMouseButNeverReplacesTheHourglass() {
        FormHarness h;
        Form1& f = h.load();
        moveOver(f.PushButton7);
        QCOMPARE(f.MousePointerValue(), PointerShape::Custom);
        moveOver(f.ProgressBar1); // reports no movement: the hand stays
        QCOMPARE(f.MousePointerValue(), PointerShape::Custom);
        for (QWidget* w :
             {static_cast<QWidget*>(&f), static_cast<QWidget*>(f.Frame1),
              static_cast<QWidget*>(f.Frame2), f.Text1->viewport(), static_cast<QWidget*>(f.Check4),
              f.ListView2->viewport(), f.ListView1->viewport()}) {
            // Starting each pass from the custom pointer proves that moving over the area itself
            // sets the default.
            moveOver(f.PushButton17);
            QCOMPARE(f.MousePointerValue(), PointerShape::Custom);
            moveOver(w);
            QCOMPARE(f.MousePointerValue(), PointerShape::Default);
        }
        // While the hourglass is set, no mouse move may replace it, whether over a button or over
        // any other area.
        f.pointer().set(PointerShape::Hourglass);
        for (QWidget* w : {static_cast<QWidget*>(f.PushButton1), static_cast<QWidget*>(&f),
                           f.ListView1->viewport(), f.Text1->viewport()}) {
            moveOver(w);
            QCOMPARE(f.MousePointerValue(), PointerShape::Hourglass);
        }
        // Once the hourglass is cleared, buttons bring back the custom pointer.
        f.pointer().set(PointerShape::Default);
        moveOver(f.PushButton1);
        QCOMPARE(f.MousePointerValue(), PointerShape::Custom);
        // Without a hand cursor file the custom pointer has no image and shows as the default.
        QVERIFY(!f.pointer().hasCustomImage());
        QVERIFY(h.fakes.boxes.shown.empty());
    }
};

// QTEST_MAIN supplies main(), which runs each private slot in turn as a test.
QTEST_MAIN(TestErrorReport)
#include "test_error_report.moc"
