// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QTest>

namespace {
// Three results rows; tests select or remove the second and check that the others keep their
// order.
const QStringList kThree{QStringLiteral("/r/a.txt"), QStringLiteral("/r/b.txt"),
                         QStringLiteral("/r/c.txt")};
} // namespace

class TestResultsEditing : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keysOnTheResults_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("removes");
        // Delete removes the selected row with or without Shift or Ctrl; Backspace and a plain
        // letter leave the list as it was.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("letter D") << int(Qt::Key_D) << int(Qt::NoModifier) << false;
    }
    void keysOnTheResults() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, removes);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(kThree);
        // Positions are counted from 1: select(2) picks "/r/b.txt", the row that Delete removes.
        f.ListView2->select(2);
        QTest::keyClick(f.ListView2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QStringList expected =
            removes ? QStringList{kThree[0], kThree[2]} : QStringList(kThree);
        QCOMPARE(itemTexts(f.ListView2->items()), expected);
        // A removal asks nothing and reports nothing.
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void deleteWithoutSelectionOrRowsDoesNothing() {
        FormHarness h;
        Form1& f = h.load();
        // On an empty list Delete does nothing; with rows but no selection, it removes none of
        // them.
        QTest::keyClick(f.ListView2, Qt::Key_Delete);
        QCOMPARE(f.ListView2->items().count(), 0);
        f.ListView2->items().appendBatch(kThree);
        QTest::keyClick(f.ListView2, Qt::Key_Delete);
        QCOMPARE(itemTexts(f.ListView2->items()), kThree);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // A double-click and Delete are refused while a long operation shows the hourglass, and work
    // again once it is gone; the rows behind a removed one move up.
    void removalIsRefusedUnderTheHourglass() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ListView2->items().appendBatch(kThree);
        f.ListView2->items().flush();
        f.ListView2->select(1);
        // Model indexes count from 0, so index(0, 0) is the row that select(1) picked.
        const QPoint onFirstRow =
            f.ListView2->visualRect(f.ListView2->items().index(0, 0)).center();

        f.pointer().set(PointerShape::Hourglass);
        QTest::mouseDClick(f.ListView2->viewport(), Qt::LeftButton, {}, onFirstRow);
        QTest::keyClick(f.ListView2, Qt::Key_Delete);
        // Under the hourglass neither the double-click nor Delete removes anything.
        QCOMPARE(itemTexts(f.ListView2->items()), kThree);

        f.pointer().set(PointerShape::Default);
        // Once the pointer is back to normal, a double-click alone removes the row it lands on.
        QTest::mouseDClick(f.ListView2->viewport(), Qt::LeftButton, {}, onFirstRow);
        QCOMPARE(itemTexts(f.ListView2->items()), (QStringList{kThree[1], kThree[2]}));
        // The row that was second is now at position 1.
        QCOMPARE(f.ListView2->items().text(1), kThree[1]);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // "Clear Results" has no busy test: during a run it empties the list at once, and what the
    // run appends afterwards fills it again.
    void clearResultsWorksDuringARun() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(kThree);
        f.pointer().set(PointerShape::Hourglass);
        f.PushButton6->click();
        QCOMPARE(f.ListView2->items().count(), 0);
        f.ListView2->items().append(QStringLiteral("/r/d.txt"));
        QCOMPARE(itemTexts(f.ListView2->items()), QStringList{QStringLiteral("/r/d.txt")});
        // Clearing does not reset the pointer; it stays busy for the run.
        QVERIFY(f.pointer().busy());

        f.PushButton6->click();
        // A second clear on an already empty list does nothing and shows no report.
        f.PushButton6->click(); // on an empty list: nothing, and no report
        QCOMPARE(f.ListView2->items().count(), 0);
        QVERIFY(h.fakes.boxes.shown.empty());
    }
};

QTEST_MAIN(TestResultsEditing)
#include "test_results_editing.moc"
