// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ListView.h"
#include "platform/PlatformError.h"
#include "support/ListTexts.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
// Builds a shown list for tests that need real row geometry: the caller's pointer owns the view,
// which gets a "File(s)" column and rows "item 1" to "item N". Processing events after show() lets
// the view lay its rows out before any size or position is measured.
ListView* shownList(std::unique_ptr<ListView>& owner, int rows) {
    owner = std::make_unique<ListView>();
    owner->resize(520, 121);
    owner->items().addColumnHeader(QStringLiteral("File(s)"));
    for (int i = 1; i <= rows; ++i)
        owner->items().append(QStringLiteral("item %1").arg(i));
    owner->show();
    QCoreApplication::processEvents();
    return owner.get();
}
} // namespace

class TestListView : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Positions count from 1, so remove(2) takes "2". removeBatch names positions in the list as
    // it stood before the batch: {1, 3} on 1,3,4,5 drops "1" and "4", leaving "3","5". The model
    // tester checks that each change sends consistent model signals.
    void removingPositionTwoOfFiveMovesTheRestUp() {
        ListView l;
        QAbstractItemModelTester tester(&l.items(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* t : {"1", "2", "3", "4", "5"})
            l.items().append(QString::fromLatin1(t));
        l.items().remove(2);
        QCOMPARE(itemTexts(l.items()), QStringList({"1", "3", "4", "5"}));
        l.items().removeBatch({1, 3});
        QCOMPARE(itemTexts(l.items()), QStringList({"3", "5"}));
        l.items().setText(2, QStringLiteral("five"));
        QCOMPARE(l.items().text(2), QStringLiteral("five"));
        l.items().clear();
        QCOMPARE(l.items().count(), 0);
    }

    // Valid positions run from 1 to count: with one item, both 0 and 2 throw PlatformError.
    void positionsOutsideTheListFail() {
        ListView l;
        l.items().append(QStringLiteral("only"));
        QVERIFY_THROWS_EXCEPTION(PlatformError, l.items().text(0));
        QVERIFY_THROWS_EXCEPTION(PlatformError, l.items().text(2));
        QVERIFY_THROWS_EXCEPTION(PlatformError, l.items().remove(2));
    }

    // append() counts a row at once but tells the view only later: after the event loop runs, 1000
    // appends arrive as a single rowsInserted.
    void appendsReachTheViewAsOneBatch() {
        ListView l;
        QSignalSpy inserted(&l.items(), &QAbstractItemModel::rowsInserted);
        for (int i = 0; i < 1000; ++i)
            l.items().append(QString::number(i));
        QCOMPARE(l.items().count(), 1000); // counted at once, before the view hears of them
        QCoreApplication::processEvents();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(l.items().rowCount(), 1000);
    }

    // hitTest takes coordinates in twips, 15 per pixel, and answers a position from 1, or 0 below
    // the last row. Half a row down gives 1; two and a half rows down gives 3. selectedItem() is 0
    // while nothing is selected.
    void hitTestAndSelection() {
        std::unique_ptr<ListView> owner;
        ListView* l = shownList(owner, 3);
        const int rowHeight = l->sizeHintForRow(0);
        QCOMPARE(l->hitTest(10 * 15, (rowHeight / 2) * 15), 1);
        QCOMPARE(l->hitTest(10 * 15, (rowHeight * 2 + rowHeight / 2) * 15), 3);
        QCOMPARE(l->hitTest(10 * 15, (rowHeight * 3 + 5) * 15), 0); // below the last item
        QCOMPARE(l->selectedItem(), 0);
        l->select(2);
        QCOMPARE(l->selectedItem(), 2);
    }

    // 200 rows cannot fit 121 pixels, so making position 150 (model row 149) visible must scroll
    // the first row out of the viewport.
    void ensureVisibleScrollsJustFarEnough() {
        std::unique_ptr<ListView> owner;
        ListView* l = shownList(owner, 200);
        l->ensureItemVisible(150);
        QVERIFY(l->visualRect(l->items().index(149, 0)).intersects(l->viewport()->rect()));
        QVERIFY(!l->visualRect(l->items().index(0, 0)).intersects(l->viewport()->rect()));
    }

    // onSecond lies 2 pixels into the second row. MouseDown carries the button (1 for left) and x
    // and y in twips: x 10 pixels gives 150.0.
    void mouseAndKeyEventsCarryPositionsInTwips() {
        std::unique_ptr<ListView> owner;
        ListView* l = shownList(owner, 3);
        QSignalSpy clicks(l, &ListView::ItemClick);
        QSignalSpy downs(l, &ListView::MouseDown);
        QSignalSpy keys(l, &ListView::KeyDown);
        QSignalSpy dbl(l, &ListView::DblClick);
        const QPoint onSecond(10, l->sizeHintForRow(0) + 2);
        QTest::mousePress(l->viewport(), Qt::LeftButton, Qt::NoModifier, onSecond);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, Qt::NoModifier, onSecond);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toInt(), 2);
        QCOMPARE(downs[0][0].toInt(), 1);
        QCOMPARE(downs[0][2].toDouble(), 150.0);
        QCOMPARE(downs[0][3].toDouble(), onSecond.y() * 15.0);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, onSecond);
        QCOMPARE(dbl.size(), 1);
        QTest::keyClick(l, Qt::Key_Delete, Qt::ShiftModifier);
        QTest::keyClick(l, Qt::Key_Backspace);
        // The Shift key itself arrives first, as key code 16.
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0][0].toInt(), 16);
        // Delete is key code 46 with Shift state 1; Backspace is 8.
        QCOMPARE(keys[1][0].toInt(), 46);
        QCOMPARE(keys[1][1].toInt(), 1);
        QCOMPARE(keys[2][0].toInt(), 8);
    }

    // Dropped files are numbered from 1. Plain text naming a path and a web URL both offer no
    // files.
    void dropDataOffersOnlyLocalFiles() {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/dir")});
        const DropData d(&files);
        QVERIFY(d.GetFormat(DropData::FilesFormat));
        QCOMPARE(d.fileCount(), 2);
        QCOMPARE(d.file(1), QStringLiteral("/tmp/a b.txt"));
        QCOMPARE(d.file(2), QStringLiteral("/tmp/dir"));

        QMimeData text;
        text.setText(QStringLiteral("/tmp/a.txt"));
        QVERIFY(!DropData(&text).GetFormat(DropData::FilesFormat));
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
        QVERIFY(!DropData(&web).GetFormat(DropData::FilesFormat));
    }

    void columnsAndSubItems() {
        ListView l;
        l.items().addColumnHeader(QStringLiteral("Name"));
        l.items().addColumnHeader(QStringLiteral("Size"));
        l.items().append(QStringLiteral("a"));
        // Row 1, sub-item 1, the second column.
        l.items().setSubItemText(1, 1, QStringLiteral("12"));
        QCOMPARE(l.items().columnHeaderCount(), 2);
        QCOMPARE(l.items().subItemText(1, 1), QStringLiteral("12"));
        l.items().setColumnHeaderCaption(1, QStringLiteral("File(s)"));
        QCOMPARE(l.items().columnHeaderCaption(1), QStringLiteral("File(s)"));
        // Column numbers here count from 1 while columnWidth() counts from 0: 7000 twips / 15 =
        // 466.67 pixels, kept as 466.
        l.setColumnWidthTwips(1, 7000);
        QCOMPARE(l.columnWidth(0), 466);
    }
};

// The tests show widgets, so the test needs a full application object.
QTEST_MAIN(TestListView)
#include "test_list_view.moc"
