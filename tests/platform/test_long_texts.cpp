// SPDX-License-Identifier: GPL-3.0-or-later
// A text of absurd length (a list file line of many megabytes) stays whole wherever the program
// uses it, and is shown by its beginning wherever a control would lay it all out.
#include "platform/DisplayText.h"
#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QChar Ellipsis(0x2026);

// A path of the given length: a folder and one enormous name.
QString longPath(qsizetype length) {
    QString path = QStringLiteral("/home/user/");
    path += QString(length - path.size(), QLatin1Char('n'));
    return path;
}

} // namespace

class TestLongTexts : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shownText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full(DisplayLength, QLatin1Char('a'));
        const QString smiley = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("a path") << "/home/user/a.txt"
                                << "/home/user/a.txt";
        QTest::newRow("as long as shown") << full << full;
        QTest::newRow("one more") << full + "b" << full + Ellipsis;
        QTest::newRow("a pair across the cut") << full.left(DisplayLength - 1) + smiley + "b"
                                               << full.left(DisplayLength - 1) + Ellipsis;
        QTest::newRow("a line as long as shown among others") << "first\n" + full + "\nlast"
                                                              << "first\n" + full + "\nlast";
        QTest::newRow("control characters as their symbols")
            << QStringLiteral("/d/c\rd\te\x1b\x7f\x01.txt")
            << QString::fromUtf16(u"/d/c\u240Dd\u2409e\u241B\u2421\u2401.txt");
        // The ends of the range: U+001F (unit separator) is the last control, U+0020 no control.
        QTest::newRow("unit separator shows its picture, space stays a space")
            << QString::fromUtf16(u"/d/a\u001Fb \u001Ec.txt")
            << QString::fromUtf16(u"/d/a\u241Fb \u241Ec.txt");
        QTest::newRow("a line feed ends a line, other controls show")
            << QStringLiteral("c\rd.txt\n\tnext")
            << QString::fromUtf16(u"c\u240Dd.txt\n\u2409next");
        QTest::newRow("lines each on their own")
            << "Are you sure you wish to overwrite " + full + " ?\nsecond\n\n"
            << "Are you sure you wish to overwrite " + full.left(DisplayLength - 35) + Ellipsis +
                   "\nsecond\n\n";
    }
    void shownText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        if (!text.contains(QLatin1Char('\n')))
            QCOMPARE(displayPrefix(text), shown);
        QCOMPARE(displayLines(text), shown);
    }

    void listShowsALongEntryByItsBeginningAndKeepsItWhole() {
        const QString huge = longPath(50'000'000);
        ListView l;
        l.resize(520, 121);
        l.items().addColumnHeader(QStringLiteral("File(s)"));
        l.items().addColumnHeader(QStringLiteral("Note"));
        l.items().appendBatch({huge, QStringLiteral("/b")});
        l.items().setSubItemText(1, 1, huge);
        l.show();
        QCoreApplication::processEvents();
        l.viewport()->repaint();

        QCOMPARE(l.items().text(1), huge);
        QCOMPARE(l.items().subItemText(1, 1), huge);
        const QString shown = huge.left(DisplayLength) + Ellipsis;
        QCOMPARE(l.items().index(0, 0).data().toString(), shown);
        QCOMPARE(l.items().index(0, 1).data().toString(), shown);
        QCOMPARE(l.items().index(1, 0).data().toString(), QStringLiteral("/b"));
        // What the view measures is what it shows: the column fits the beginning.
        const QAbstractItemView& view = l;
        QVERIFY(view.sizeHintForColumn(0) < DisplayLength * 100);
    }

    // The list and the bar show a name's control characters as symbols; its text stays as it is.
    void controlCharactersShowAsSymbols() {
        const QString name = QStringLiteral("/d/c\rd\ne.txt");
        const QString seen = QString::fromUtf16(u"/d/c\u240Dd\u240Ae.txt");
        ListView l;
        l.items().addColumnHeader(QStringLiteral("Results"));
        l.items().append(name);
        l.items().flush();
        QCOMPARE(l.items().index(0, 0).data().toString(), seen);
        QCOMPARE(l.items().text(1), name);
        ProgressBar bar;
        bar.show();
        bar.setBarText(QStringLiteral("Processing: ") + name);
        QCOMPARE(bar.barText(), QStringLiteral("Processing: ") + name);
        QTRY_COMPARE(bar.format(), QStringLiteral("Processing: ") + seen);
    }

    void progressBarShowsALongTextByItsBeginning() {
        const QString text = QStringLiteral("Processing: ") + longPath(1'000'000) + "%";
        ProgressBar bar;
        bar.show();
        bar.setBarText(text);
        QCOMPARE(bar.barText(), text);
        QTRY_COMPARE(bar.format(), text.left(DisplayLength) + Ellipsis);
        bar.repaint();
    }

    // The box shows each line by its beginning; what the program asked stays as it asked it.
    void messageBoxShowsALongPathByItsBeginning() {
        const QString path = longPath(1'000'000);
        BoxModality modality;
        QtMessageBoxes boxes(modality);
        QString shown;
        QTimer::singleShot(0, this, [&shown] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                    box = b;
            QVERIFY(box);
            shown = box->text();
            box->button(QMessageBox::No)->click();
        });
        const MsgAnswer answer =
            boxes.messageBox("Are you sure you wish to overwrite " + path + " ?\r\rReally?",
                             MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Vantorel"));
        QCOMPARE(answer, MsgAnswer::No);
        QCOMPARE(shown, ("Are you sure you wish to overwrite " + path).left(DisplayLength) +
                            Ellipsis + "\n\nReally?");
    }
};

QTEST_MAIN(TestLongTexts)
#include "test_long_texts.moc"
