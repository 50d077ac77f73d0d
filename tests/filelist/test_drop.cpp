// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping files and folders from the file manager onto the real input list.
#include "support/FormHarness.h"
#include "support/ListTexts.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Creates any missing parent folders and then an empty file. An existing file is truncated.
void put(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// Returns a new QMimeData that the caller owns, holding one local-file URL for each path in the
// given order.
QMimeData* filesMime(const QStringList& paths) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    return mime;
}

// Drags the data over the list and, when it was accepted, drops it there. Returns whether the
// list accepted it and which action it reported to the source.
std::pair<bool, Qt::DropAction> dragAndDrop(ListView* l, const QMimeData* mime) {
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &move);
    // A move that is refused ends the drag without a drop, just as a real drag would.
    if (!move.isAccepted())
        return {false, Qt::IgnoreAction};
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

} // namespace

class TestDrop : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // An entry already in the list is dropped again and appears twice. A missing file is still
    // added, and the empty folder adds nothing. Folders are walked with '~' files and hidden files
    // left out, and a subfolder's files come after its parent's.
    void droppedPathsAreAddedInTheOrderDropped() {
        QTemporaryDir dir;
        const QString root = dir.path();
        put(root + "/b.txt");
        put(root + "/a.txt");
        put(root + "/tree/z.doc");
        put(root + "/tree/~lock.doc");
        put(root + "/tree/.hidden");
        put(root + "/tree/sub/y.txt");
        put(root + "/other/x.txt");
        QDir().mkpath(root + "/empty");
        FormHarness h;
        Form1& f = h.load();
        f.ListView1->items().append(root + "/a.txt");
        const std::unique_ptr<QMimeData> mime(
            filesMime({root + "/b.txt", root + "/tree", root + "/a.txt", root + "/gone.txt",
                       root + "/empty", root + "/other"}));
        const auto [accepted, action] = dragAndDrop(f.ListView1, mime.get());
        QVERIFY(accepted);
        // The list must report a copy, not a move, so the source keeps what was dropped.
        QCOMPARE(action, Qt::CopyAction);
        QCOMPARE(itemTexts(f.ListView1->items()),
                 QStringList({root + "/a.txt", root + "/b.txt", root + "/tree/z.doc",
                              root + "/tree/sub/y.txt", root + "/a.txt", root + "/gone.txt",
                              root + "/other/x.txt"}));
        QVERIFY(h.fakes.boxes.shown.empty());
        QVERIFY(h.fakes.loop.yields > 0); // the walk lets the window breathe
        // The pointer is back to its default once the walk ends.
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    void dataWithoutLocalFilesIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain text") << "text";
        QTest::newRow("remote address") << "url";
    }
    void dataWithoutLocalFilesIsRefused() {
        QFETCH(QString, kind);
        FormHarness h;
        Form1& f = h.load();
        QMimeData mime;
        if (kind == "text")
            mime.setText(QStringLiteral("/etc/hostname"));
        else
            mime.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
        // Neither plain text holding a path nor an https URL names a local file, so the drag is
        // refused when it moves over the list.
        QVERIFY(!dragAndDrop(f.ListView1, &mime).first);
        QCOMPARE(f.ListView1->items().count(), 0);
    }

    void theResultsListTakesNoDrop() {
        QTemporaryDir dir;
        put(dir.path() + "/a.txt");
        FormHarness h;
        Form1& f = h.load();
        // Drag events reach the viewport, so the results list must refuse on both the widget and
        // its viewport.
        QVERIFY(!f.ListView2->acceptDrops());
        QVERIFY(!f.ListView2->viewport()->acceptDrops());
        QVERIFY(f.ListView1->viewport()->acceptDrops());
    }
};

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
