// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationTitle.h"
#include "app/PictureFile.h"
#include "app/ScaledPointer.h"
#include "app/WindowPlacement.h"
#include "support/FormHarness.h"
#include "support/WaitingWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <vector>

class TestFormLoad : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void unskinnedStartIsWhiteAndEmpty() {
        FormHarness h;
        Form1& f = h.load();
        QCOMPARE(f.windowTitle(), QStringLiteral("Vantorel"));
        QCOMPARE(f.applicationTitle(), QStringLiteral("Vantorel"));
        QCOMPARE(f.size(), QSize(536, 711));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!f.SkinFramework1.loaded());
        // An icon made from a file that cannot be read is not null, yet has no picture.
        const QList<QSize> iconSizes = f.windowIcon().availableSizes();
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(iconSizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QVERIFY(!f.windowIcon().pixmap(48).isNull());
        QVERIFY(f.Text1->toPlainText().isEmpty());
        QCOMPARE(f.ListView1->items().columnHeaderCount(), 1);
        QCOMPARE(f.ListView1->items().columnHeaderCaption(1), QStringLiteral("File(s)"));
        QCOMPARE(f.ListView2->items().columnHeaderCaption(1), QStringLiteral("Results"));
        // 7000 twips.
        QCOMPARE(f.ListView1->columnWidth(0), 466);
        QCOMPARE(f.ListView2->columnWidth(0), 466);
        QCOMPARE(f.ProgressBar1->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(f.ProgressBar1->value(), 0);
        QVERIFY(h.fakes.boxes.shown.empty());
        QVERIFY(!f.pointer().hasCustomImage());
        QCOMPARE(f.MousePointerValue(), PointerShape::Default);
    }

    void skinGivesButtonFaceBackgrounds() {
        FormHarness h;
        h.putProgramFile(QStringLiteral("x/o.cjs"), "QPushButton { color: #102030; }");
        Form1& f = h.load();
        QVERIFY(f.SkinFramework1.loaded());
        QVERIFY(f.SkinFramework1.applyOptions & 1);
        const QColor face = f.palette().color(QPalette::Button);
        QCOMPARE(f.palette().color(QPalette::Window), face);
        for (QWidget* w : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.Frame2),
                           static_cast<QWidget*>(f.Check4)}) {
            QCOMPARE(w->palette().color(QPalette::Window), face);
            QVERIFY(w->autoFillBackground());
        }
        QVERIFY(f.styleSheet().contains(QStringLiteral("#102030")));
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    void unreadableSkinIsReportedAndStartUpGoesOn() {
        FormHarness h;
        const QString skin = h.putProgramFile(QStringLiteral("x/o.cjs"), "QWidget {}");
        QFile::setPermissions(skin, QFileDevice::Permissions());
        if (QFile(skin).open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
        Form1& f = h.load();
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
        QVERIFY(h.fakes.boxes.shown[0].text.contains(
            QStringLiteral("in Vantorel2021/08/31.Form1.Form_Load at line 100")));
        QCOMPARE(f.ListView2->items().columnHeaderCaption(1), QStringLiteral("Results"));
    }

    void handPointerFile() {
        FormHarness h;
        QFile shipped(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/HAND-M.CUR"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        h.putProgramFile(QStringLiteral("HAND-M.CUR"), shipped.readAll());
        Form1& f = h.load();
        QVERIFY(f.pointer().hasCustomImage());
        QVERIFY(h.fakes.boxes.shown.empty());
    }

    // At a scale of 1.5 or 2 the hand and drag pointers have as many device pixels as the scale
    // asks, drawn smoothly from the picture, with the hot spot where the picture has it.
    void pointersFollowTheDevicePixelRatio_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("ratio");
        for (const char* file : {"HAND-M.CUR", "drag.ico"})
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %.1f", file, ratio) << QString::fromLatin1(file) << ratio;
    }
    void pointersFollowTheDevicePixelRatio() {
        QFETCH(QString, file);
        QFETCH(qreal, ratio);
        const QImage picture =
            readPictureFile(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/") + file).image;
        QVERIFY(!picture.isNull());
        const QCursor pointer = pointerAtRatio(picture, QPoint(5, 3), ratio);
        const QPixmap pixmap = pointer.pixmap();
        QCOMPARE(pixmap.size(), (QSizeF(picture.size()) * ratio).toSize());
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pointer.hotSpot(), QPoint(5, 3));
        // Smooth scaling makes in-between shades; a blocky one would only repeat pixels.
        if (ratio == 1.5) {
            QSet<QRgb> before, after;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    before.insert(picture.pixel(x, y));
            const QImage scaled = pixmap.toImage().convertToFormat(picture.format());
            for (int y = 0; y < scaled.height(); ++y)
                for (int x = 0; x < scaled.width(); ++x)
                    after.insert(scaled.pixel(x, y));
            QVERIFY(after.size() > before.size());
        }
    }

    void handPointerThatIsNoPictureIsReportedAtLine108() {
        FormHarness h;
        h.putProgramFile(QStringLiteral("HAND-M.CUR"), "this is not a cursor");
        Form1& f = h.load();
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
        const ShownBox& box = h.fakes.boxes.shown[0];
        QCOMPARE(box.caption, QStringLiteral("Application Error"));
        QCOMPARE(box.icon, MsgIcon::Warning);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.text,
                 QStringLiteral("Invalid picture\r\nin Vantorel2021/08/31.Form1.Form_Load "
                                "at line 108\r\rPlease email screenshot of this message "
                                "to support@quillmark.example"));
        QVERIFY(!f.pointer().hasCustomImage());
        // Start-up went on after the report.
        QCOMPARE(f.ListView1->items().columnHeaderCaption(1), QStringLiteral("File(s)"));
    }

    void makerWebSiteOpensOnlyForSeven_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("opens");
        QTest::newRow("0.06 draws 7") << 0.06 << true;
        QTest::newRow("0.0699 draws 7") << 0.0699 << true;
        QTest::newRow("0.07 draws 8") << 0.07 << false;
        QTest::newRow("0.0 draws 1") << 0.0 << false;
        QTest::newRow("0.9999 draws 100") << 0.9999 << false;
    }
    void makerWebSiteOpensOnlyForSeven() {
        QFETCH(double, draw);
        QFETCH(bool, opens);
        FormHarness h;
        h.fakes.random.values = {draw};
        h.load();
        QCOMPARE(h.fakes.random.seeds.size(), size_t(1));
        QVERIFY(h.fakes.random.seeds[0] < 86400);
        QCOMPARE(h.fakes.shell.opened.size(), size_t(opens ? 1 : 0));
        if (opens)
            QCOMPARE(h.fakes.shell.opened[0], QUrl(QString::fromLatin1(MakerWebSite)));
    }

    void applicationTitleCutsWholeWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("the product") << QString::fromLatin1(ProductName) << "Vantorel";
        // 50 characters, seven blanks, the last word starting at character 43: one cut leaves
        // 41 characters, so a second cut goes back to the next-to-last blank.
        QTest::newRow("two passes") << "Abc defghi jklmn opqrs tuvwx yzabc defghi nopqrstu"
                                    << "Abc defghi jklmn opqrs tuvwx yzabc";
        QTest::newRow("short name still loses its last word") << "Files Without Text"
                                                              << "Files Without";
        QTest::newRow("no blank stays whole") << "Vantorel"
                                              << "Vantorel";
        QTest::newRow("trailing blank") << "Vantorel "
                                        << "Vantorel";
    }
    void applicationTitleCutsWholeWords() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleOf(name), title);
    }

    // Where each control stands, in twips as the layout gives it and in the pixels it rounds to
    // at 15 twips a pixel (written out, not worked out by the window's own formula).
    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("ListView1")
            << "ListView1" << QRect(120, 120, 7800, 1815) << QRect(8, 8, 520, 121);
        QTest::newRow("PushButton3")
            << "PushButton3" << QRect(4080, 2020, 3840, 405) << QRect(272, 135, 256, 27);
        QTest::newRow("Frame1") << "Frame1" << QRect(120, 4035, 7800, 1245)
                                << QRect(8, 269, 520, 83);
        QTest::newRow("Text1") << "Text1" << QRect(240, 300, 7320, 780) << QRect(16, 20, 488, 52);
        QTest::newRow("Check4") << "Check4" << QRect(240, 300, 1335, 255) << QRect(16, 20, 89, 17);
        QTest::newRow("PushButton1")
            << "PushButton1" << QRect(120, 6190, 7800, 405) << QRect(8, 413, 520, 27);
        QTest::newRow("ListView2")
            << "ListView2" << QRect(120, 6705, 7800, 1815) << QRect(8, 447, 520, 121);
        QTest::newRow("PushButton6")
            << "PushButton6" << QRect(120, 9630, 7800, 405) << QRect(8, 642, 520, 27);
        QTest::newRow("ProgressBar1")
            << "ProgressBar1" << QRect(120, 10140, 7800, 405) << QRect(8, 676, 520, 27);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QRect, pixels);
        FormHarness h;
        Form1& f = h.load();
        const std::map<QString, QWidget*> controls{{"ListView1", f.ListView1},
                                                   {"PushButton3", f.PushButton3},
                                                   {"Frame1", f.Frame1},
                                                   {"Text1", f.Text1},
                                                   {"Check4", f.Check4},
                                                   {"PushButton1", f.PushButton1},
                                                   {"ListView2", f.ListView2},
                                                   {"PushButton6", f.PushButton6},
                                                   {"ProgressBar1", f.ProgressBar1}};
        const QWidget* control = controls.at(name);
        if (control == f.Check4) {
            // The check box is widened, within its frame, where the desktop's font or the
            // language makes its caption longer than the layout's place.
            QCOMPARE(control->pos(), pixels.topLeft());
            QCOMPARE(control->height(), pixels.height());
            QCOMPARE(control->width(), std::max(pixels.width(), control->sizeHint().width()));
        } else {
            QCOMPARE(control->geometry(), pixels);
        }
        // The table's two forms of each place agree.
        QCOMPARE(QRect(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0),
                       qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)),
                 pixels);
    }

    // The window can be made smaller down to what a 1024x600 screen with a panel and a title bar
    // leaves, and larger: the lists take the extra height and width, the phrase box the extra
    // width, and the controls keep their order top to bottom and left to right.
    void resizingKeepsEveryControlInsideAndInOrder_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(0, 0);
        QTest::newRow("1024x600 with a panel") << QSize(536, 520);
        QTest::newRow("1366x768 with a panel") << QSize(536, 680);
        QTest::newRow("default") << QSize(536, 711);
        QTest::newRow("large") << QSize(1200, 1000);
        QTest::newRow("maximized on 1920x1080") << QSize(1920, 1020);
    }
    void resizingKeepsEveryControlInsideAndInOrder() {
        QFETCH(QSize, size);
        FormHarness h;
        Form1& f = h.load();
        QVERIFY(f.minimumHeight() <= 520);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(size);
        const QSize actual = size.expandedTo(f.minimumSize());
        QTRY_COMPARE(f.ListView1->width(), actual.width() - 16);
        QCOMPARE(f.size(), actual);
        // Top to bottom in the window's area, each with the rows of the layout.
        const QList<QList<QWidget*>> rows{{f.ListView1},
                                          {f.PushButton7, f.PushButton3},
                                          {f.PushButton8, f.PushButton9},
                                          {f.PushButton12, f.PushButton13},
                                          {f.PushButton5, f.PushButton10},
                                          {f.Frame1},
                                          {f.Frame2},
                                          {f.PushButton1},
                                          {f.ListView2},
                                          {f.PushButton2, f.PushButton4},
                                          {f.PushButton17, f.PushButton11},
                                          {f.PushButton6},
                                          {f.ProgressBar1}};
        int lastBottom = 0;
        for (const auto& row : rows) {
            int lastRight = 0;
            for (QWidget* w : row) {
                const QRect r = w->geometry();
                QVERIFY2(QRect(QPoint(0, 0), actual).contains(r),
                         qPrintable(QString::number(rows.indexOf(row))));
                QVERIFY(r.top() >= lastBottom);
                QVERIFY(r.left() >= lastRight);
                lastRight = r.right() + 1;
            }
            lastBottom = row.front()->geometry().bottom() + 1;
        }
        for (PushButton* b : f.findChildren<PushButton*>())
            QVERIFY2(b->height() >= b->fontMetrics().height() + 4, qPrintable(b->caption()));
        QVERIFY(f.Frame1->contentsRect().contains(f.Text1->geometry()));
        QVERIFY(f.Frame2->contentsRect().contains(f.Check4->geometry()));
        // The lists show at least a header and two rows, and take what the window gains.
        for (ListView* list : {f.ListView1, f.ListView2}) {
            QVERIFY(list->height() >= 56);
            QCOMPARE(list->width(), actual.width() - 16);
        }
        QVERIFY(f.Text1->width() >= 488 * (actual.width() - 16) / 520 - 1);
        if (actual.height() > 711)
            QVERIFY(f.ListView1->height() + f.ListView2->height() >=
                    242 + actual.height() - 711 - 1);
    }

    // Shown on a screen too small for its default size, the window is made to fit the free area
    // with a title bar and a border, down to its smallest size.
    void fittedToTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("large screen") << QSize(1920, 1050) << QSize(536, 711);
        QTest::newRow("1366x768 with a panel") << QSize(1366, 740) << QSize(536, 704);
        QTest::newRow("1024x600 with a panel") << QSize(1024, 572) << QSize(536, 536);
        QTest::newRow("smaller than the smallest") << QSize(640, 400) << QSize(536, 511);
    }
    void fittedToTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QSize, fitted);
        QCOMPARE(fittedToScreen(QSize(536, 711), QSize(4, 36), available, QSize(536, 511)), fitted);
    }

    void captionsAndTips() {
        FormHarness h;
        Form1& f = h.load();
        QCOMPARE(f.PushButton1->caption(), QStringLiteral("Start Searching"));
        QCOMPARE(f.PushButton11->caption(), QStringLiteral("Remove Results Not Cont. X"));
        QCOMPARE(f.Frame1->title(), QStringLiteral("Vantorel"));
        QCOMPARE(f.Frame2->title(), QStringLiteral("Match Option"));
        QCOMPARE(f.Check4->text(), QStringLiteral("Match Case"));
        QVERIFY(f.ListView1->toolTip().startsWith(QStringLiteral("Drag and drop files here.")));
        QVERIFY(f.ListView2->toolTip().startsWith(QStringLiteral("Double-click item")));
        QVERIFY(f.ListView1->acceptDrops());
        QVERIFY(!f.ListView2->acceptDrops());
        // The desktop's own font: bold captions at the layout's 11.25 points, or at the size the
        // longest caption needs to fit its button, and 9 points bold for the rest.
        QCOMPARE(f.font().family(), QApplication::font().family());
        QCOMPARE(f.font().pointSizeF(), 9.0);
        for (const PushButton* b : f.findChildren<PushButton*>()) {
            QCOMPARE(b->font().family(), QApplication::font().family());
            QVERIFY(b->font().bold());
            QVERIFY(b->font().pointSizeF() <= 11.25);
            QCOMPARE(b->font().pointSizeF(), f.PushButton1->font().pointSizeF());
            QVERIFY2(b->captionFits(b->font()), qPrintable(b->caption()));
        }
    }

    void helpShowsTheContactPage() {
        FormHarness h;
        Form1& f = h.load();
        f.PushButton12->click();
        QCOMPARE(h.fakes.boxes.shown.size(), size_t(1));
        QCOMPARE(h.fakes.boxes.shown[0].text,
                 QStringLiteral("Questions? Please contact Team Quillmark at ") +
                     QString::fromLatin1(MakerContactPage));
        QCOMPARE(h.fakes.boxes.shown[0].caption, QStringLiteral("Vantorel"));
        QCOMPARE(h.fakes.boxes.shown[0].icon, MsgIcon::None);
        QVERIFY(QString::fromLatin1(MakerContactPage).endsWith(QStringLiteral("/contact/")));
    }

    // Pictures beside the program that are FIFOs are never opened: their writers go on
    // waiting for the reader they were meant for; the hand pointer is reported as no picture.
    void picturesThatArePipesAreLeftAlone() {
        FormHarness h;
        QVERIFY(QDir().mkpath(h.fakes.programFolder()));
        std::vector<std::unique_ptr<WaitingWriter>> writers;
        for (const char* name : {"HAND-M.CUR", "drag.ico"}) {
            const QString fifo = h.fakes.programFolder() + QLatin1Char('/') + name;
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            writers.push_back(std::make_unique<WaitingWriter>(fifo, "a record"));
            QVERIFY(writers.back()->cameToWait());
        }
        Form1& f = h.load();
        f.ListView1->items().append(QStringLiteral("/a"));
        f.ListView1_ItemClick(1); // a click on an entry takes up the drag pointer
        QCOMPARE(h.fakes.boxes.texts().size(), 1);
        QVERIFY(h.fakes.boxes.texts()[0].startsWith(QStringLiteral(
            "Invalid picture\r\nin Vantorel2021/08/31.Form1.Form_Load at line 108")));
        for (const auto& writer : writers) {
            QVERIFY2(writer->waitsForAReader(), writer->waitsIn().constData());
            bool endedWell = false;
            QCOMPARE(writer->readRecord(endedWell), QByteArray("a record"));
            QVERIFY(endedWell);
        }
    }

    // Centred on the screen's free area; where the window is taller or wider than that area (a
    // laptop's screen with a panel, or a large scale), its title bar stays on the screen.
    void placeOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QPoint(370, 142);
        QTest::newRow("fits, beside a panel") << QRect(64, 0, 1216, 1024) << QPoint(402, 142);
        QTest::newRow("too low for it, under a panel")
            << QRect(0, 27, 1366, 700) << QPoint(413, 27);
        QTest::newRow("too low, at a scale of 2") << QRect(0, 0, 640, 512) << QPoint(50, 0);
        QTest::newRow("too narrow and too low") << QRect(10, 20, 400, 300) << QPoint(10, 20);
        QTest::newRow("second screen to the left") << QRect(-1024, 0, 1024, 600) << QPoint(-781, 0);
    }
    void placeOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(placedOnScreen(QRect(QPoint(5, 5), QSize(540, 740)), available).topLeft(),
                 topLeft);
    }

    void theWindowIsShownCentred() {
        FormHarness h;
        Form1& f = h.load();
        f.showCentered();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QRect available = f.screen()->availableGeometry();
        QVERIFY(available.height() > f.frameGeometry().height()); // Qt's offscreen screen
        // Before the window is first shown its frame is not known; a usual title bar and border
        // stand in for it, so it is off by at most that much.
        const int frame = f.frameGeometry().width() - f.width();
        QVERIFY((f.frameGeometry().center() - available.center()).manhattanLength() <=
                frame + (kUsualTitleBar + 4 * kUsualBorder) / 2 + 2);
    }

    void closingEndsTheProcessAtOnce() {
        FormHarness h;
        Form1& f = h.load();
        bool exited = false;
        try {
            f.close();
        } catch (const ProcessExited&) {
            exited = true;
        }
        QVERIFY(exited);
        QVERIFY(h.fakes.desktop.exited);
    }

    void corruptOrUnreadableSettingsGiveDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xff\xfe[Vantorel\n=\x01\x02garbage\nExtension\n[[[\nSnapshot=a, b\n");
        f.close();
        SettingsStore corrupt(path);
        QCOMPARE(corrupt.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*")),
                 QStringLiteral("*"));
        QFile::setPermissions(path, QFileDevice::Permissions());
        SettingsStore unreadable(path);
        QCOMPARE(unreadable.ReadSetting(QStringLiteral("LastFolder"), QString()), QString());
    }
};

QTEST_MAIN(TestFormLoad)
#include "test_form_load.moc"
