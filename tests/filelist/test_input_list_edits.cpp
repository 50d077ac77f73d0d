// SPDX-License-Identifier: GPL-3.0-or-later
// Removing, clearing and drag reordering on the real input list, driven by mouse events.
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

// A shown window whose input list holds the given texts.
Form1& shownWithEntries(FormHarness& h, const QStringList& entries) {
    // Loading, showing and then filling the list before handing the window back means each test
    // starts from a visible list that already holds its entries.
    Form1& f = h.load();
    f.show();
    f.ListView1->items().appendBatch(entries);
    // Processing events lets the view lay out the new entries, so the visualRect that centreOf
    // reads gives real positions rather than empty rectangles.
    QCoreApplication::processEvents();
    return f;
}

// Positions are counted from 1 while model rows count from 0: position 2 maps to row 1, which is
// "two" in the five-entry list.
QPoint centreOf(ListView* l, int position) {
    return l->visualRect(l->items().index(position - 1, 0)).center();
}

void press(ListView* l, int position) {
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, centreOf(l, position));
}

void release(ListView* l, int position) {
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, centreOf(l, position));
}

// The move event is built by hand so that the buttons the list reads as held are exactly `held`;
// passing Qt::NoButton here shows what happens when a move arrives after a release.
void moveOnto(ListView* l, int position, Qt::MouseButtons held = Qt::LeftButton) {
    const QPointF at = centreOf(l, position);
    QMouseEvent e(QEvent::MouseMove, at, l->viewport()->mapToGlobal(at), Qt::NoButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &e);
}

// The starting list for most tests; expected lists below are this one after the edit under test.
const QStringList five{"one", "two", "three", "four", "five"};

} // namespace

class TestInputListEdits : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void doubleClickRemovesTheEntryUnlessTheHourglassShows() {
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        // While the hourglass shows, the double-click on position 2 must leave all five entries in
        // place; only after the pointer returns to Default does it remove "two".
        f.pointer().set(PointerShape::Hourglass);
        QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, {}, centreOf(f.ListView1, 2));
        QCOMPARE(itemTexts(f.ListView1->items()), five);
        f.pointer().set(PointerShape::Default);
        QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, {}, centreOf(f.ListView1, 2));
        QCOMPARE(itemTexts(f.ListView1->items()), QStringList({"one", "three", "four", "five"}));
        // Neither the refused nor the done removal may show a message box.
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // Delete takes the selected entry away as a double-click does, under the same rules.
    void keysOnTheInputList_data() {
        // Key and modifiers travel as int columns and are cast back to Qt types in the test;
        // `left` is the list expected after the key press.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hourglass");
        QTest::addColumn<QStringList>("left");
        const QStringList withoutTwo{"one", "three", "four", "five"};
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << false
                                << withoutTwo;
        QTest::newRow("Shift+Delete")
            << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false << withoutTwo;
        QTest::newRow("Delete under the hourglass")
            << int(Qt::Key_Delete) << int(Qt::NoModifier) << true << five;
        // Backspace is not a removal key, so the list stays whole.
        QTest::newRow("Backspace")
            << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false << five;
    }
    void keysOnTheInputList() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hourglass);
        QFETCH(QStringList, left);
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        // Position 2 is selected, so a removal takes "two", matching withoutTwo.
        f.ListView1->select(2);
        if (hourglass)
            f.pointer().set(PointerShape::Hourglass);
        QTest::keyClick(f.ListView1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(itemTexts(f.ListView1->items()), left);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void deleteWithoutSelectionOrEntriesDoesNothing() {
        FormHarness h;
        // Delete on an empty list, then Delete on a filled list with nothing selected: neither may
        // change anything or show a box.
        Form1& f = shownWithEntries(h, {});
        QTest::keyClick(f.ListView1, Qt::Key_Delete);
        f.ListView1->items().appendBatch(five);
        QTest::keyClick(f.ListView1, Qt::Key_Delete);
        QCOMPARE(itemTexts(f.ListView1->items()), five);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void clearListEmptiesOnlyTheInputListUnlessTheHourglassShows() {
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        // An entry in the second list shows that clearing touches the input list alone.
        f.ListView2->items().append(QStringLiteral("result"));
        f.pointer().set(PointerShape::Hourglass);
        f.PushButton9->click();
        QCOMPARE(f.ListView1->items().count(), 5);
        f.pointer().set(PointerShape::Default);
        f.PushButton9->click();
        QCOMPARE(f.ListView1->items().count(), 0);
        QCOMPARE(f.ListView2->items().count(), 1);
        f.PushButton9->click(); // an empty list stays empty, silently
        QCOMPARE(f.ListView1->items().count(), 0);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void dragCarriesTheTextOneEntryAtATime() {
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        ListView* l = f.ListView1;
        // Screen row 330 lies between 305 and 365, the band in which a drag never scrolls, so
        // entry positions stay put.
        h.fakes.desktop.cursor = {100, 330}; // no scrolling
        press(l, 2);
        moveOnto(l, 2); // over its own entry: nothing
        // Each move exchanges the dragged text with the hovered entry: onto 3 gives one,two↔three,
        // onto 4 then swaps with "four", leaving one,three,four,two,five.
        moveOnto(l, 3);
        moveOnto(l, 4);
        QCOMPARE(itemTexts(l->items()), QStringList({"one", "three", "four", "two", "five"}));
        QCOMPARE(l->selectedItem(), 4);
        release(l, 4);
        // Releasing ends the drag and resets the hovered entry to 0.
        QVERIFY(!f.DragActive);
        QCOMPARE(f.HoveredEntry, 0);
        // Without a held button after the release nothing moves.
        moveOnto(l, 1, Qt::NoButton);
        QCOMPARE(itemTexts(l->items()), QStringList({"one", "three", "four", "two", "five"}));
    }

    void aJumpExchangesOnlyTheTwoEntries() {
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        ListView* l = f.ListView1;
        h.fakes.desktop.cursor = {100, 330};
        press(l, 2);
        // Jumping straight from 2 to 5 exchanges only those two, leaving three and four untouched,
        // and the dragged entry follows to 5.
        moveOnto(l, 5);
        QCOMPARE(itemTexts(l->items()), QStringList({"one", "five", "three", "four", "two"}));
        QCOMPARE(f.DraggedEntry, 5);
        release(l, 5);
    }

    void anEntryWithTheSameTextIsNotExchanged() {
        FormHarness h;
        Form1& f = shownWithEntries(h, {"a", "same", "b", "same"});
        ListView* l = f.ListView1;
        press(l, 2);
        // Position 4 holds the same text as the dragged entry, so nothing is exchanged and the
        // dragged entry stays at 2; the move onto 3 then swaps with "b".
        moveOnto(l, 4);
        QCOMPARE(f.DraggedEntry, 2);
        moveOnto(l, 3);
        QCOMPARE(itemTexts(l->items()), QStringList({"a", "b", "same", "same"}));
        release(l, 3);
    }

    void itemClickShowsTheDragPointerAndReleaseTheArrow() {
        FormHarness h;
        // The drag picture is copied from the source tree into the program's files, since the list
        // loads its custom pointer from there.
        QFile ico(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/drag.ico"));
        QVERIFY(ico.open(QIODevice::ReadOnly));
        h.putProgramFile(QStringLiteral("drag.ico"), ico.readAll());
        Form1& f = shownWithEntries(h, five);
        press(f.ListView1, 1);
        QCOMPARE(f.ListView1->listPointer(), PointerShape::Custom);
        // The view's own drag stays off; reordering is done by the move handling tested above.
        QVERIFY(!f.ListView1->dragEnabled());
        release(f.ListView1, 1);
        QCOMPARE(f.ListView1->listPointer(), PointerShape::Arrow);
    }

    void withoutDragPictureTheListKeepsItsPointer() {
        FormHarness h;
        Form1& f = shownWithEntries(h, five);
        // With no drag picture present the press keeps the Default pointer and shows no box about
        // the missing file.
        press(f.ListView1, 1);
        QCOMPARE(f.ListView1->listPointer(), PointerShape::Default);
        release(f.ListView1, 1);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // The screen row alone decides: above 305 the entry above the hovered one is scrolled into
    // view, from 365 the one below, in between nothing scrolls.
    void scrollingFollowsThePointersScreenRow_data() {
        QTest::addColumn<int>("screenRow");
        QTest::addColumn<int>("direction");
        QTest::newRow("row 300 scrolls up") << 300 << -1;
        QTest::newRow("row 304 scrolls up") << 304 << -1;
        QTest::newRow("row 305 stays") << 305 << 0;
        QTest::newRow("row 330 stays") << 330 << 0;
        QTest::newRow("row 364 stays") << 364 << 0;
        QTest::newRow("row 365 scrolls down") << 365 << 1;
        QTest::newRow("row 400 scrolls down") << 400 << 1;
    }
    void scrollingFollowsThePointersScreenRow() {
        QFETCH(int, screenRow);
        QFETCH(int, direction);
        FormHarness h;
        QStringList many;
        // Forty entries make the list taller than its viewport, so there is room to scroll both
        // ways.
        for (int i = 1; i <= 40; ++i)
            many << QStringLiteral("entry %1").arg(i);
        Form1& f = shownWithEntries(h, many);
        ListView* l = f.ListView1;
        l->scrollTo(l->items().index(19, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        // The entry at 30,30 in the list is taken as the top entry shown.
        const int top = l->hitTest(30, 30);
        // The last entry shown whole: selecting a cut-off one would scroll by itself.
        int bottom = top;
        // index(bottom, 0) is row `bottom`, the entry at position bottom + 1; the loop stops at
        // the first one not wholly visible, so with positions 20 to 30 whole, bottom ends at 30.
        while (l->viewport()->rect().contains(
            l->visualRect(l->items().index(bottom, 0)))) // the entry after `bottom`
            ++bottom;
        // Dragging needs an entry beside top and beside bottom, so at least three entries must be
        // visible and top must not be the first.
        QVERIFY(top > 1 && bottom > top + 1);
        h.fakes.desktop.cursor = {10, screenRow};
        // Up: drag from top + 1 onto top; down: from bottom - 1 onto bottom. Both targets are
        // wholly visible, so any scroll comes from the pointer's screen row alone.
        const int from = direction < 0 ? top + 1 : bottom - 1;
        const int onto = direction < 0 ? top : bottom;
        const int before = l->verticalScrollBar()->value();
        press(l, from);
        moveOnto(l, onto);
        // The dragged text must land on the target before the scroll position is judged.
        QCOMPARE(l->items().text(onto), QStringLiteral("entry %1").arg(from));
        const int after = l->verticalScrollBar()->value();
        // Between rows 305 and 364 the scroll bar must not move at all; outside that band it must
        // move in the expected direction, and a failure reports both values.
        if (direction == 0)
            QCOMPARE(after, before);
        else
            QVERIFY2(direction < 0 ? after < before : after > before,
                     qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        release(l, onto);
    }
};

QTEST_MAIN(TestInputListEdits)
#include "test_input_list_edits.moc"
