// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ContainmentFilters.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QCheckBox>
#include <QTest>
#include <map>

namespace {

// The five paths mix case, a space in a folder name, a folder named txt and a non-ASCII letter, so
// each filter row below keeps a different subset.
const QStringList kPaths{
    QStringLiteral("/home/u/Report.DOC"),       QStringLiteral("/home/u/notes.txt"),
    QStringLiteral("/home/u/My Docs/a.TXT"),    QStringLiteral("/home/u/txt/readme"),
    QStringLiteral("/srv/\u00c4rger/plan.pdf"),
};

} // namespace

class TestContainmentFilters : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row lists the paths that remain. For DOC the filter drops Report.DOC, and also My
    // Docs/a.TXT because its folder holds Doc. Ignoring case, .txt matches both notes.txt and
    // a.TXT, so the not-containing filter keeps just those two.
    void filters_data() {
        QTest::addColumn<bool>("containing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("containing DOC, any case")
            << true << QStringLiteral("DOC") << QStringList{kPaths[1], kPaths[3], kPaths[4]};
        QTest::newRow("containing a space")
            << true << QStringLiteral(" ")
            << QStringList{kPaths[0], kPaths[1], kPaths[3], kPaths[4]};
        QTest::newRow("not containing .txt, anywhere in the path")
            << false << QStringLiteral(".txt") << QStringList{kPaths[1], kPaths[2]};
        // /HOME/ folds to /home/, which every path holds except the one under /srv.
        QTest::newRow("a folder name takes everything under it")
            << true << QStringLiteral("/HOME/") << QStringList{kPaths[4]};
        // äRGER folds to match Ärger, so only the /srv path goes and the first four stay.
        QTest::newRow("letters beyond ASCII fold too")
            << true << QStringLiteral("\u00e4RGER") << kPaths.mid(0, 4);
        // Every path has a slash, so the list empties. With zzz, the containing filter keeps
        // everything and the not-containing filter removes everything.
        QTest::newRow("every entry matches") << true << QStringLiteral("/") << QStringList();
        QTest::newRow("none matches") << true << QStringLiteral("zzz") << kPaths;
        QTest::newRow("not containing, none matches")
            << false << QStringLiteral("zzz") << QStringList();
    }
    void filters() {
        QFETCH(bool, containing);
        QFETCH(QString, text);
        QFETCH(QStringList, kept);
        // Each row gets a fresh list. Both filters change its items in place, and itemTexts reads
        // back the survivors in their order.
        ListView list;
        list.items().appendBatch(kPaths);
        if (containing)
            RemoveEntriesContaining(list.items(), text);
        else
            RemoveEntriesNotContaining(list.items(), text);
        QCOMPARE(itemTexts(list.items()), kept);
    }

    // X folds to x, so 2x and 4x go from between the kept entries. An empty list run through the
    // not-containing filter stays empty.
    void removalKeepsTheOrderOfTheRest() {
        ListView list;
        list.items().appendBatch({QStringLiteral("1"), QStringLiteral("2x"), QStringLiteral("3"),
                                  QStringLiteral("4x"), QStringLiteral("5")});
        RemoveEntriesContaining(list.items(), QStringLiteral("X"));
        QCOMPARE(itemTexts(list.items()),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
        ListView empty;
        RemoveEntriesNotContaining(empty.items(), QStringLiteral("a"));
        QCOMPARE(empty.items().count(), 0);
    }

    // The four buttons: each asks with its own prompt and trims its own list, ignoring case
    // whatever "Match Case" says, and leaves the arrow pointer behind.
    void buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("results");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("kept");
        const QString containing = QStringLiteral("Remove entries containing: ");
        const QString notContaining = QStringLiteral("Remove entries not containing: ");
        const QStringList withTxt{kPaths[1], kPaths[2], kPaths[3]};
        const QStringList withoutTxt{kPaths[0], kPaths[4]};
        // Buttons 5 and 10 trim ListView1, while 17 and 11 trim ListView2; the results flag picks
        // the list in the comparisons below.
        QTest::newRow("PushButton5")
            << QStringLiteral("PushButton5") << false << containing << withoutTxt;
        QTest::newRow("PushButton10")
            << QStringLiteral("PushButton10") << false << notContaining << withTxt;
        QTest::newRow("PushButton17")
            << QStringLiteral("PushButton17") << true << containing << withoutTxt;
        QTest::newRow("PushButton11")
            << QStringLiteral("PushButton11") << true << notContaining << withTxt;
    }
    void buttons() {
        QFETCH(QString, button);
        QFETCH(bool, results);
        QFETCH(QString, prompt);
        QFETCH(QStringList, kept);
        FormHarness h;
        Form1& f = h.load();
        f.Check4->setChecked(true);
        f.ListView1->items().appendBatch(kPaths);
        f.ListView2->items().appendBatch(kPaths);
        // One answer waits in the queue for the input box; with none queued, the box counts as
        // cancelled.
        h.fakes.boxes.inputs.push_back(QStringLiteral("TXT"));

        // Finds the button by the row's name. at() throws on an unknown name instead of inserting
        // a null pointer.
        const std::map<QString, PushButton*> buttons{
            {QStringLiteral("PushButton5"), f.PushButton5},
            {QStringLiteral("PushButton10"), f.PushButton10},
            {QStringLiteral("PushButton17"), f.PushButton17},
            {QStringLiteral("PushButton11"), f.PushButton11}};
        buttons.at(button)->click();

        // Exactly one prompt is asked, with the fixed caption and an empty default answer.
        QCOMPARE(h.fakes.boxes.inputBoxes.size(), size_t(1));
        QCOMPARE(h.fakes.boxes.inputBoxes[0].prompt, prompt);
        QCOMPARE(h.fakes.boxes.inputBoxes[0].caption, QStringLiteral("Vantorel"));
        QVERIFY(h.fakes.boxes.inputBoxes[0].defaultText.isEmpty());
        // The button's own list is trimmed and the other keeps all five paths. The pointer ends as
        // the arrow, and no message box appears.
        QCOMPARE(itemTexts((results ? f.ListView2 : f.ListView1)->items()), kept);
        QCOMPARE(itemTexts((results ? f.ListView1 : f.ListView2)->items()), kPaths);
        QCOMPARE(f.MousePointerValue(), PointerShape::Arrow);
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void cancelChangesNothing() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(kPaths);
        // The list stays whole, and the pointer keeps its default shape rather than the arrow a
        // completed trim leaves.
        f.PushButton17->click(); // no answer queued: Cancel
        QCOMPARE(itemTexts(f.ListView2->items()), kPaths);
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
        QVERIFY(h.fakes.boxes.shown.empty());
    }
};

// QTEST_MAIN builds the application object and runs each private slot, and each _data slot feeds
// its test's rows.
QTEST_MAIN(TestContainmentFilters)
#include "test_containment_filters.moc"
