// SPDX-License-Identifier: GPL-3.0-or-later
// The window for users of the keyboard alone and of screen readers: Enter presses the focused
// button, and every control has a name and a description that tell what it is for.
#include "support/FormHarness.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>
#include <utility>

// Each slot builds its own FormHarness and loads a fresh window, so the key, focus and box state
// of one data row cannot carry into the next.
class TestAccessibility : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The button goes down at the key's press and is clicked at its release, as with Space.
    void keysOnTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("clicks");
        // Return and the keypad's Enter must act like Space on a focused button; the letter and
        // Escape rows check that other keys leave the button alone.
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("a letter") << int(Qt::Key_H) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    // A clicking key must hold the button down after the press alone, with no box shown yet. The
    // release then brings exactly one box from the Help button, and zero for the other keys.
    void keysOnTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(bool, clicks);
        FormHarness h;
        Form1& f = h.load();
        f.show();
        // Key events go to the focus widget, and focus only takes effect in the active window, so
        // the test waits for activation before pressing.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.PushButton12->setFocus(); // "Help"
        QTest::keyPress(f.PushButton12, Qt::Key(key));
        QCOMPARE(f.PushButton12->isDown(), clicks);
        // Nothing may be shown at the press, which proves the click happens at the release and not
        // earlier.
        QVERIFY(h.fakes.boxes.shown.empty());
        QTest::keyRelease(f.PushButton12, Qt::Key(key));
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(clicks ? 1 : 0));
        // Whatever the key, the button must be up after the release, whether or not the press put
        // it down.
        QVERIFY(!f.PushButton12->isDown());
    }

    // A key held down clicks once, at its release. The window system repeats a held key as
    // presses alone, or (X11) as a release and a press for every repeat, each marked as a repeat.
    void anAutoRepeatedEnterClicksOnce_data() {
        // Three keys times two repeat styles give six rows. `repeatsReleases` picks the X11 style,
        // where each repeat is a release followed by a press.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeatsReleases");
        for (const auto& [name, key] :
             {std::pair{"Enter", Qt::Key_Return}, std::pair{"keypad Enter", Qt::Key_Enter},
              std::pair{"Space", Qt::Key_Space}}) {
            QTest::addRow("%s repeated as presses", name) << int(key) << false;
            QTest::addRow("%s repeated as releases and presses", name) << int(key) << true;
        }
    }
    void anAutoRepeatedEnterClicksOnce() {
        QFETCH(int, key);
        QFETCH(bool, repeatsReleases);
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.PushButton12->setFocus();
        // The first press is an ordinary one, not marked as a repeat, and it puts the button down.
        QTest::keyPress(f.PushButton12, Qt::Key(key));
        for (int repeat = 0; repeat < 3; ++repeat) {
            if (repeatsReleases) {
                // The last constructor argument, true, marks the event as auto-repeated. A
                // repeated release must not count as the click, or X11-style repeats would show
                // three boxes.
                QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(f.PushButton12, &up);
            }
            QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(f.PushButton12, &again);
        }
        // After three repeats, in either style, no box may have been shown yet.
        QVERIFY(h.fakes.boxes.shown.empty());
        QTest::keyRelease(f.PushButton12, Qt::Key(key));
        // Only the final release, which is not a repeat, clicks: one box and not four.
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
    }

    // Each row gives a control's object name, its expected accessible name, and its expected
    // description. An empty description stands for a control that shows no tooltip.
    void namesAndDescriptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("input list")
            << "ListView1"
            << "Files to search"
            << "Drag and drop files here. Double-click item to remove it. Move | line to right "
               "and out of window to reveal full names.";
        QTest::newRow("results list")
            << "ListView2"
            << "Files without the phrase"
            << "Double-click item to remove it. Move | line to right and out of window to "
               "reveal full names.";
        QTest::newRow("phrase box") << "Text1"
                                    << "Phrase"
                                    << "";
        QTest::newRow("Match Case") << "Check4"
                                    << "Match Case"
                                    << "";
        QTest::newRow("bar") << "ProgressBar1"
                             << "Search progress"
                             << "Progress Bar";
        QTest::newRow("a button") << "PushButton1"
                                  << "Start Searching"
                                  << "";
    }
    void namesAndDescriptions() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Maps a row's name to the control's pointer. at() throws for a name that is missing from
        // the map, so a mistyped row fails loudly.
        const std::map<QString, QWidget*> controls{{"ListView1", f.ListView1},
                                                   {"ListView2", f.ListView2},
                                                   {"Text1", f.Text1},
                                                   {"Check4", f.Check4},
                                                   {"ProgressBar1", f.ProgressBar1},
                                                   {"PushButton1", f.PushButton1}};
        // Asks Qt's accessibility layer for the interface that screen readers query on this
        // widget; a null result means none is available.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(controls.at(control));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Description), description);
        // Every tip a control shows is read as its description.
        if (!controls.at(control)->toolTip().isEmpty())
            QCOMPARE(reader->text(QAccessible::Description), controls.at(control)->toolTip());
    }

    // The bar's value is read as a percentage, and what it is about as its description.
    void theBarDescribesItsValueWithItsText() {
        FormHarness h;
        Form1& f = h.load();
        f.Text1->setPlainText(QStringLiteral("Needle"));
        f.ListView1->items().appendBatch(
            {QStringLiteral("/missing/one.txt"), QStringLiteral("/missing/two.txt")});
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.ProgressBar1);
        // The value interface is needed further down to read the bar's current value the way a
        // screen reader would.
        QVERIFY(reader && reader->valueInterface());
        QStringList described;
        QList<int> values;
        // This hook runs each time the search loop yields, here once per file; its int argument is
        // ignored. It records what a reader would hear at that moment.
        h.fakes.loop.onYield = [&](int) {
            f.ProgressBar1->showPending();
            described << reader->text(QAccessible::Description);
            values << reader->valueInterface()->currentValue().toInt();
        };
        // Runs the search over two paths that do not exist; the bar must still advance once for
        // each.
        f.PushButton1_Click();
        // The description names only the file's last part, with no folder. The value is the share
        // of files done: 1 of 2 gives 50, and 2 of 2 gives 100.
        QCOMPARE(described, QStringList({"Processing: one.txt", "Processing: two.txt"}));
        QCOMPARE(values, QList<int>({50, 100}));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Search progress"));
        // QTRY_COMPARE polls, because the description goes back to the bar's plain text only some
        // time after the search ends.
        QTRY_COMPARE(reader->text(QAccessible::Description), QStringLiteral("Progress Bar"));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot as
// a test.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
