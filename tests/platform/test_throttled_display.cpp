// SPDX-License-Identifier: GPL-3.0-or-later
// The window's displays that a long run updates for every file show the latest state soon
// after, without painting for every update.
#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/QtServices.h"

#include <QTest>
#include <QThread>

class TestThrottledDisplay : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void progressBarShowsTheLatestValueAndText() {
        ProgressBar bar;
        bar.setValue(10);
        bar.setBarText("Processing: a%b");
        bar.setValue(20);
        bar.setBarText("Processing: c");
        QCOMPARE(bar.value(), 20); // callers read what they set at once
        QCOMPARE(bar.barText(), QStringLiteral("Processing: c"));
        QTRY_COMPARE(bar.QProgressBar::value(), 20);
        QTRY_COMPARE(bar.format(), QStringLiteral("Processing: c"));
        bar.setBarText("50%");
        QTRY_COMPARE(bar.format(), QStringLiteral("50%%")); // a '%' shows as it is
    }

    // A caller that sets the bar and then works for long without yielding (a big file's search)
    // must not leave an overdue show waiting for the event loop.
    void anOverdueShowHappensWithoutTheEventLoop() {
        ProgressBar bar;
        bar.setValue(10);
        bar.setValue(20); // within the interval: left for later
        QCOMPARE(bar.QProgressBar::value(), 10);
        QThread::msleep(ProgressBar::ShowInterval + 20);
        bar.setBarText("Processing: big.bin");
        QCOMPARE(bar.QProgressBar::value(), 20);
        QCOMPARE(bar.format(), QStringLiteral("Processing: big.bin"));
    }

    // The run sets the value, then the text, then yields once before a file: an overdue show of
    // the value must not leave the file's name waiting a whole interval behind it.
    void theTextThatFollowsAnOverdueValueShowsAtTheNextYield() {
        ProgressBar bar;
        bar.setBarText("Progress Bar");
        QThread::msleep(ProgressBar::ShowInterval + 20);
        bar.setValue(50); // overdue: shown at once, with the old text
        bar.setBarText("Processing: big.bin");
        QtEventLoop().yield();
        QCOMPARE(bar.QProgressBar::value(), 50);
        QCOMPARE(bar.format(), QStringLiteral("Processing: big.bin"));
    }

    void rowsAppendedInQuickSuccessionAllReachTheView() {
        ListView list;
        QtEventLoop loop;
        for (int i = 0; i < 300; ++i) {
            list.items().append(QString::number(i));
            loop.yield();
        }
        QCOMPARE(list.items().count(), 300);
        QTRY_COMPARE(list.items().rowCount(), 300);
    }

    void yieldDeliversPostedEventsEveryTime() {
        QtEventLoop loop;
        int delivered = 0;
        for (int i = 0; i < 50; ++i) {
            QMetaObject::invokeMethod(
                this, [&] { ++delivered; }, Qt::QueuedConnection);
            loop.yield();
            QCOMPARE(delivered, i + 1);
        }
    }
};

QTEST_MAIN(TestThrottledDisplay)
#include "test_throttled_display.moc"
