// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommonDialog.h"
#include "platform/PlatformError.h"
#include "platform/QtServices.h"
#include "platform/testing/FakeServices.h"

#include <QTest>

class TestCommonDialog : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row pairs the fake dialog's answer with the fileName ShowOpen must leave. A cancel
    // leaves it empty and one file gives its path. Several files give the folder, then each name
    // in the dialog's order, with NUL characters between them.
    void resultForms_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("result");
        QTest::newRow("cancel") << QStringList() << QString();
        QTest::newRow("one file") << QStringList{"/home/u/a.txt"} << "/home/u/a.txt";
        QTest::newRow("three files in the dialog's order")
            << QStringList{"/home/u/c.txt", "/home/u/a.txt", "/home/u/b b.txt"}
            << QStringLiteral("/home/u\0c.txt\0a.txt\0b b.txt").replace(QChar(u'\0'), QChar(u'\0'));
        // At the root the folder is just "/"; the length 13 (1 + 1 + 5 + 1 + 5) keeps the NULs
        // that would otherwise end the literal.
        QTest::newRow("at the root")
            << QStringList{"/a.txt", "/b.txt"} << QString::fromUtf16(u"/\0a.txt\0b.txt", 13);
    }
    void resultForms() {
        QFETCH(QStringList, chosen);
        QFETCH(QString, result);
        FakeFileDialogs dialogs;
        // The fake dialog answers the next open call with this list.
        dialogs.openAnswers.push_back(chosen);
        CommonDialog d(dialogs);
        d.flags = 2621953;
        d.dialogTitle = QStringLiteral("Add File(s)");
        d.filter = QStringLiteral("Text Files (*.txt)|*.txt");
        d.ShowOpen();
        QString expected = result;
        // For three files the expected value is built from its parts, with real QChar NULs between
        // the folder and the names.
        if (chosen.size() == 3)
            expected = QStringLiteral("/home/u") + QChar(u'\0') + "c.txt" + QChar(u'\0') + "a.txt" +
                       QChar(u'\0') + "b b.txt";
        QCOMPARE(d.fileName, expected);
        // The dialog gets the title and multiple selection, and from "Text Files (*.txt)|*.txt"
        // one filter whose pattern is "*.txt".
        QCOMPARE(dialogs.opened.at(0).title, QStringLiteral("Add File(s)"));
        QVERIFY(dialogs.opened.at(0).multiSelect);
        QCOMPARE(dialogs.opened.at(0).filters.size(), size_t(1));
        QCOMPARE(dialogs.opened.at(0).filters[0].pattern, QStringLiteral("*.txt"));
    }

    // Each name is zero-padded to five digits, so each is 21 characters. The joined result runs
    // past 66,000 characters, and ShowOpen must throw PlatformError 20476 with fileName left
    // empty.
    void aChoiceOverTheBufferFailsWith20476() {
        FakeFileDialogs dialogs;
        QStringList many;
        for (int i = 0; i < 3000; ++i)
            many << QStringLiteral("/home/u/file-number-%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        dialogs.openAnswers.push_back(many);
        CommonDialog d(dialogs);
        d.flags = 2621953;
        try {
            d.ShowOpen();
            QFAIL("no failure");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), 20476);
        }
        QVERIFY(d.fileName.isEmpty());
    }

    void saveGivesOnePathAndCancelGivesNothing() {
        FakeFileDialogs dialogs;
        // Two queued answers: a path, then an empty string for a cancel.
        dialogs.saveAnswers = {QStringLiteral("/tmp/results"), QString()};
        CommonDialog d(dialogs);
        d.filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
        d.ShowSave();
        QCOMPARE(d.fileName, QStringLiteral("/tmp/results"));
        // The trailing "|" adds no third filter: two description/pattern pairs give two filters.
        QCOMPARE(dialogs.opened[0].filters.size(), size_t(2));
        d.ShowSave();
        QVERIFY(d.fileName.isEmpty());
    }

    // parseFilter splits the description/pattern pairs. qtFilter joins them with ";;" and writes
    // the pattern "*.*" as "*".
    void qtFilterMeansEveryFileForStarDotStar() {
        const auto filters = CommonDialog::parseFilter(
            QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"));
        QCOMPARE(QtFileDialogs::qtFilter(filters),
                 QStringLiteral("Text Files (*.txt);;All Files (*)"));
    }
};

QTEST_MAIN(TestCommonDialog)
#include "test_common_dialog.moc"
