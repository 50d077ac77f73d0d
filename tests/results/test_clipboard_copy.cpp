// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ClipboardCopy.h"
#include "support/FormHarness.h"

#include <QTest>

namespace {
// The message shown after every copy, even when nothing reached the clipboard; the "\r\r" is part
// of the compared text, so the message's line breaks must match it exactly.
const QString kCopiedMessage =
    QStringLiteral("Results have been copied to the clipboard.\r\rClick a text area where you "
                   "normally type and press Ctrl+V to paste the clipboard.");
} // namespace

class TestClipboardCopy : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void copiedText_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("two rows") << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                  << QStringLiteral("A\nB\n");
        // "/a b/c  " loses only its two trailing spaces and keeps the inner one; a row of nothing
        // but spaces becomes an empty line that still ends in LF.
        QTest::newRow("trailing spaces go, inner ones stay")
            << QStringList{QStringLiteral("/a b/c  "), QStringLiteral("  ")}
            << QStringLiteral("/a b/c\n\n");
        // Shown as symbols in the lists, a name's control characters are copied as they are.
        QTest::newRow("control characters stay")
            << QStringList{QStringLiteral("/x/a\nb.txt"), QStringLiteral("/x/c\rd\te.txt")}
            << QStringLiteral("/x/a\nb.txt\n/x/c\rd\te.txt\n");
        // About 25 million characters in one row: it is trimmed and joined like the short rows
        // around it, with no cut or split.
        const QString huge = "/home/user/" + QString(25'000'000, QLatin1Char('n'));
        QTest::newRow("an absurdly long row among short ones")
            << QStringList{QStringLiteral("/a"), huge + "  ", QStringLiteral("/b ")}
            << "/a\n" + huge + "\n/b\n";
    }
    void copiedText() {
        QFETCH(QStringList, rows);
        QFETCH(QString, text);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch(rows);
        // Preset text, so that a copy that never reached the clipboard would show up as "earlier"
        // instead of the expected text.
        h.fakes.clipboard.text = QStringLiteral("earlier");

        f.PushButton4->click();

        QCOMPARE(h.fakes.clipboard.text, text);
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
        QCOMPARE(h.fakes.boxes.shown[0].text, kCopiedMessage);
        QCOMPARE(h.fakes.boxes.shown[0].icon, MsgIcon::None);
        QCOMPARE(h.fakes.boxes.shown[0].caption, QStringLiteral("Vantorel"));
        // The copy does not leave the pointer busy.
        QVERIFY(!f.pointer().busy());
    }

    void emptyResultsLeaveTheClipboardAndStillTell() {
        FormHarness h;
        Form1& f = h.load();
        h.fakes.clipboard.text = QStringLiteral("earlier");
        f.PushButton4->click();
        QCOMPARE(h.fakes.clipboard.text, QStringLiteral("earlier"));
        // With no rows the clipboard is not even tried (zero attempts), yet the same message is
        // shown.
        QCOMPARE(h.fakes.clipboard.attempts, 0);
        QCOMPARE(h.fakes.boxes.texts(), QStringList{kCopiedMessage});
    }

    // Each cell but the last is padded to its column's widest text and followed by a tab; only
    // trailing spaces are removed, so the tabs after empty cells stay.
    void columnsArePaddedAndTabbed() {
        ListView list;
        list.items().addColumnHeader(QStringLiteral("Name"));
        list.items().addColumnHeader(QStringLiteral("Size"));
        list.items().addColumnHeader(QStringLiteral("Kind"));
        list.items().appendBatch(
            {QStringLiteral("ab"), QStringLiteral("abcd"), QStringLiteral("x")});
        list.items().setSubItemText(1, 1, QStringLiteral("12"));
        list.items().setSubItemText(1, 2, QStringLiteral("text"));
        list.items().setSubItemText(2, 1, QStringLiteral("3"));
        list.items().setSubItemText(2, 2, QStringLiteral("zip"));
        // Widths: Name is 4 ("abcd") and Size is 2 ("12"), so "ab" becomes "ab  " and the empty
        // third Size cell becomes two spaces; Kind is last and is not padded, so row 3 ends in a
        // bare tab.
        FakeEventLoop loop;
        QCOMPARE(ListClipboardText(list.items(), loop),
                 QStringLiteral("ab  \t12\ttext\nabcd\t3 \tzip\nx   \t  \t\n"));
        // One yield per cell in the width pass, and per row and per cell in the text pass.
        QCOMPARE(loop.yields, 9 + 3 + 9);
    }

    // The trailing spaces removed are those of the last cell; a tab stops them.
    void onlyTheLastCellLosesItsTrailingSpaces() {
        ListView list;
        list.items().addColumnHeader(QStringLiteral("Name"));
        list.items().addColumnHeader(QStringLiteral("Note"));
        list.items().appendBatch(
            {QStringLiteral("a"), QStringLiteral("abc"), QStringLiteral("ab  ")});
        list.items().setSubItemText(1, 1, QStringLiteral("b  "));
        list.items().setSubItemText(2, 1, QStringLiteral("   "));
        list.items().setSubItemText(3, 1, QStringLiteral("c"));
        FakeEventLoop loop;
        // Name is 4 wide, because "ab  " counts its spaces; those spaces stay since a tab follows
        // them, while "b  " and "   " in the last column lose theirs, leaving "abc \t".
        QCOMPARE(ListClipboardText(list.items(), loop),
                 QStringLiteral("a   \tb\nabc \t\nab  \tc\n"));
    }

    void busyClipboardIsRetried_data() {
        QTest::addColumn<int>("busyAttempts");
        QTest::addColumn<bool>("copied");
        QTest::newRow("busy for a few attempts") << 5 << true;
        // SetClipboardText succeeds on its 1000th attempt and fails when the first 1000 are busy
        // (see the test below); through the button, the copy still gets through after 1998 busy
        // attempts and not after 2000.
        QTest::newRow("busy until the last attempt") << 999 + 999 << true;
        QTest::newRow("busy for good") << 1000 + 1000 << false;
    }
    void busyClipboardIsRetried() {
        QFETCH(int, busyAttempts);
        QFETCH(bool, copied);
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().append(QStringLiteral("/a"));
        h.fakes.clipboard.text = QStringLiteral("earlier");
        h.fakes.clipboard.busyAttempts = busyAttempts;

        f.PushButton4->click();

        QCOMPARE(h.fakes.clipboard.text,
                 copied ? QStringLiteral("/a\n") : QStringLiteral("earlier"));
        // The message is shown whether or not the copy got through.
        QCOMPARE(h.fakes.boxes.texts(), QStringList{kCopiedMessage});
    }

    void setClipboardTextTellsWhetherItGotThrough() {
        FakeClipboard clipboard;
        clipboard.busyAttempts = 999;
        QVERIFY(SetClipboardText(clipboard, QStringLiteral("x")));
        QCOMPARE(clipboard.attempts, 1000);
        clipboard.busyAttempts = 1000;
        QVERIFY(!SetClipboardText(clipboard, QStringLiteral("y")));
        // A failed call leaves the clipboard's earlier text, "x", in place.
        QCOMPARE(clipboard.text, QStringLiteral("x"));
    }

    // The copy does not show the hourglass, so rows can vanish while it yields: the copy ends
    // with a report and the message still follows.
    void rowsRemovedDuringTheCopy() {
        FormHarness h;
        Form1& f = h.load();
        f.ListView2->items().appendBatch({QStringLiteral("/a"), QStringLiteral("/b")});
        h.fakes.clipboard.text = QStringLiteral("earlier");
        // At the first yield the results are cleared with PushButton6, so the rows the copy is
        // working through are gone.
        h.fakes.loop.onYield = [&](int n) {
            if (n == 1) {
                QVERIFY(!f.pointer().busy());
                f.PushButton6->click();
            }
        };
        f.PushButton4->click();
        const QStringList shown = h.fakes.boxes.texts();
        // One report from the copy's handler, then the usual message; the clipboard keeps its
        // earlier text.
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.PushButton4_Click at line 106")));
        QCOMPARE(shown[1], kCopiedMessage);
        QCOMPARE(h.fakes.clipboard.text, QStringLiteral("earlier"));
    }
};

QTEST_MAIN(TestClipboardCopy)
#include "test_clipboard_copy.moc"
