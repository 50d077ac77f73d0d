// SPDX-License-Identifier: GPL-3.0-or-later
// The lists' context menus and the results list's drag to other programs, on the real window
// with the desktop's services answered by the doubles.
#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "results/EntryActions.h"
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file whose name holds a space, '#', '%' and a byte that is no UTF-8.
struct AwkwardFile {
    AwkwardFile() {
        bytes = QFile::encodeName(dir.path()) + "/caf\xe9 #1%.txt";
        const int fd = ::open(bytes.constData(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0)
            ::close(fd);
        path = pathFromNative(bytes);
    }
    // Written out, not worked out by the program's own formula.
    QByteArray url() const { return folderUrl() + "/caf%E9%20%231%25.txt"; }
    // The temporary folder's name is plain ASCII.
    QByteArray folderUrl() const { return "file://" + QFile::encodeName(dir.path()); }
    QTemporaryDir dir;
    QByteArray bytes;
    QString path;
};

ListView* listOf(Form1& f, int number) {
    return number == 1 ? f.ListView1 : f.ListView2;
}

// Right-clicks the entry at position and returns the menu that came up.
QMenu* rightClick(Form1& f, ListView* list, int position) {
    list->items().flush();
    const QRect row = list->visualRect(list->model()->index(position - 1, 0));
    QContextMenuEvent click(QContextMenuEvent::Mouse, row.center(),
                            list->viewport()->mapToGlobal(row.center()));
    QCoreApplication::sendEvent(list->viewport(), &click);
    const QList<QMenu*> menus = f.findChildren<QMenu*>();
    return menus.isEmpty() ? nullptr : menus.back();
}

QAction* action(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestEntryMenu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuActsOnTheEntryUnderThePointer_data() {
        QTest::addColumn<int>("list");
        QTest::newRow("input list") << 1;
        QTest::newRow("results list") << 2;
    }
    void menuActsOnTheEntryUnderThePointer() {
        QFETCH(int, list);
        AwkwardFile file;
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        ListView* l = listOf(f, list);
        l->items().appendBatch(
            {QStringLiteral("/other/a.txt"), file.path, QStringLiteral("/other/c.txt")});

        QMenu* menu = rightClick(f, l, 2);
        QVERIFY(menu);
        QCOMPARE(l->selectedItem(), 2);
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, QStringList({"Open", "Show in Folder", "Copy Path", "Remove"}));

        action(menu, QStringLiteral("Open"))->trigger();
        QCOMPARE(h.fakes.shell.opened.size(), size_t(1));
        QCOMPARE(h.fakes.shell.opened[0].toEncoded(), file.url());
        QCOMPARE(h.fakes.shell.opened[0].scheme(), QStringLiteral("file"));

        action(menu, QStringLiteral("Show in Folder"))->trigger();
        QCOMPARE(h.fakes.shell.shown.size(), size_t(1));
        QCOMPARE(h.fakes.shell.shown[0].first.toEncoded(), file.url());
        QCOMPARE(h.fakes.shell.shown[0].second.toEncoded(), file.folderUrl());

        action(menu, QStringLiteral("Copy Path"))->trigger();
        QCOMPARE(h.fakes.clipboard.text, withReplacementMarks(file.path));

        action(menu, QStringLiteral("Remove"))->trigger();
        QCOMPARE(itemTexts(l->items()),
                 QStringList({QStringLiteral("/other/a.txt"), QStringLiteral("/other/c.txt")}));
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // A name that no longer exists is neither opened nor shown: a message says so.
    void missingNameIsReported() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ListView2->items().appendBatch({QStringLiteral("/no/such/file\t.txt")});
        for (const char* text : {"Open", "Show in Folder"}) {
            QMenu* menu = rightClick(f, f.ListView2, 1);
            QVERIFY(menu);
            action(menu, QString::fromLatin1(text))->trigger();
            menu->close();
            QCoreApplication::processEvents();
        }
        QVERIFY(h.fakes.shell.opened.empty());
        QVERIFY(h.fakes.shell.shown.empty());
        QCOMPARE(h.fakes.boxes.texts(),
                 QStringList(2, QStringLiteral("/no/such/file\u2409.txt no longer exists.")));
    }

    // A right press starts the input list's reordering as any press does; the menu takes the
    // release, so the reordering ends when the menu comes up, and the entries stay in order.
    void rightClickLeavesNoReorderingBehind() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ListView1->items().appendBatch(
            {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        f.ListView1->items().flush();
        const QPoint first = f.ListView1->visualRect(f.ListView1->model()->index(0, 0)).center();
        // The press itself may bring the menu, as it does on X11; the menu asked for again
        // stands for that where it does not.
        QTest::mousePress(f.ListView1->viewport(), Qt::RightButton, {}, first);
        QVERIFY(rightClick(f, f.ListView1, 1));
        QVERIFY(!f.DragActive);
        const QPoint third = f.ListView1->visualRect(f.ListView1->model()->index(2, 0)).center();
        QTest::mouseMove(f.ListView1->viewport(), third);
        QCOMPARE(itemTexts(f.ListView1->items()),
                 QStringList({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
    }

    // Under the hourglass "Remove" is refused, as a double-click is.
    void removeIsRefusedUnderTheHourglass() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ListView2->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        f.pointer().set(PointerShape::Hourglass);
        QMenu* menu = rightClick(f, f.ListView2, 1);
        QVERIFY(menu);
        QAction* remove = action(menu, QStringLiteral("Remove"));
        QVERIFY(!remove->isEnabled());
        remove->trigger();
        QCOMPARE(f.ListView2->items().count(), 2);
        f.pointer().set(PointerShape::Default);
    }

    // Shift+F10 and the Menu key bring the menu for the selected entry; without one, none.
    void keyboardBringsTheMenu() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ListView2->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        f.ListView2->setFocus();
        QTest::keyClick(f.ListView2, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(f.findChildren<QMenu*>().isEmpty());
        f.ListView2->select(2);
        QTest::keyClick(f.ListView2, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(f.findChildren<QMenu*>().size(), 1);
        QMenu* menu = f.findChildren<QMenu*>().front();
        action(menu, QStringLiteral("Copy Path"))->trigger();
        QCOMPARE(h.fakes.clipboard.text, QStringLiteral("/b"));
        menu->close();
        QCoreApplication::processEvents();

        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(f.ListView2, &menuKey);
        QVERIFY(!f.findChildren<QMenu*>().isEmpty());
    }

    // A drag of results carries their file URLs with the names' bytes, and their paths as text.
    void dragDataCarriesUrisAndText() {
        AwkwardFile file;
        std::unique_ptr<QMimeData> data(
            EntriesDragData({file.path, QStringLiteral("/plain/b.txt")}));
        QVERIFY(data->hasFormat(QStringLiteral("text/uri-list")));
        QCOMPARE(data->urls().size(), 2);
        QCOMPARE(data->urls()[0].toEncoded(), file.url());
        QCOMPARE(data->urls()[1].toEncoded(), QByteArray("file:///plain/b.txt"));
        QCOMPARE(data->text(), withReplacementMarks(file.path) + QStringLiteral("\n/plain/b.txt"));
    }

    // The input list's drag stays its reordering: only the results list drags out.
    void onlyTheResultsDragOut() {
        FormHarness h;
        Form1& f = h.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        int dragged = 0;
        QObject::connect(f.ListView1, &ListView::DragOut, &f, [&] { ++dragged; });
        f.ListView1->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        f.ListView1->items().flush();
        const QPoint at = f.ListView1->visualRect(f.ListView1->model()->index(0, 0)).center();
        QTest::mousePress(f.ListView1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(f.ListView1->viewport(), at + QPoint(0, 30));
        QTest::mouseRelease(f.ListView1->viewport(), Qt::LeftButton, {}, at + QPoint(0, 30));
        QCOMPARE(dragged, 0);
    }
};

QTEST_MAIN(TestEntryMenu)
#include "test_entry_menu.moc"
