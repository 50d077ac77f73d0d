// SPDX-License-Identifier: GPL-3.0-or-later
// Every control's text stays readable whatever palette the desktop gives, skinned or not: the
// loaded window, with rows in both lists and a run's text on the bar, is painted and the
// contrast of each text against its background is measured in the painted pixels.
#include "platform/ReadableSelection.h"
#include "support/FormHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>
#include <map>

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb) {
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text against its background in a painted piece of a control: the colour
// that covers most of the piece is the background, and the pixel that stands out most from it
// is the text at the core of a glyph.
double textContrast(const QImage& piece) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            ++counts[piece.pixel(x, y) | 0xff000000u];
    if (counts.empty())
        return 1.0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

QPalette lightPalette() {
    return QApplication::style()->standardPalette();
}

QPalette paletteOf(const char* window, const char* text, const char* base, const char* button,
                   const char* highlight, const char* highlightedText) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(QString::fromLatin1(window)));
    p.setColor(QPalette::WindowText, QColor(QString::fromLatin1(text)));
    p.setColor(QPalette::Base, QColor(QString::fromLatin1(base)));
    p.setColor(QPalette::AlternateBase, QColor(QString::fromLatin1(base)));
    p.setColor(QPalette::Text, QColor(QString::fromLatin1(text)));
    p.setColor(QPalette::Button, QColor(QString::fromLatin1(button)));
    p.setColor(QPalette::ButtonText, QColor(QString::fromLatin1(text)));
    p.setColor(QPalette::Highlight, QColor(QString::fromLatin1(highlight)));
    p.setColor(QPalette::HighlightedText, QColor(QString::fromLatin1(highlightedText)));
    p.setColor(QPalette::ToolTipBase, QColor(QString::fromLatin1(base)));
    p.setColor(QPalette::ToolTipText, QColor(QString::fromLatin1(text)));
    return p;
}

// As dark colour schemes of the desktop give it.
QPalette darkPalette() {
    return paletteOf("#353535", "#eeeeee", "#262626", "#3a3a3a", "#5e90c8", "#000000");
}

QPalette highContrastPalette() {
    return paletteOf("#000000", "#ffffff", "#000000", "#000000", "#ffff00", "#000000");
}

// The pieces of the window that show text, by name, in the window's coordinates.
std::map<QString, QRect> textPieces(Form1& f) {
    std::map<QString, QRect> pieces;
    auto in = [&f](const QWidget* w, const QRect& r) {
        return QRect(w->mapTo(&f, r.topLeft()), r.size());
    };
    for (auto [name, list] :
         {std::pair{"ListView1", f.ListView1}, std::pair{"ListView2", f.ListView2}}) {
        QWidget* viewport = list->viewport();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect r = list->visualRect(list->model()->index(row, 0)) & viewport->rect();
            pieces[QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(row + 1)] =
                in(viewport, r);
        }
        pieces[QStringLiteral("%1 header").arg(QLatin1String(name))] =
            in(list->header(), list->header()->rect().adjusted(2, 2, -2, -2));
    }
    pieces[QStringLiteral("ProgressBar1")] =
        in(f.ProgressBar1, f.ProgressBar1->rect().adjusted(3, 3, -3, -3));
    for (PushButton* b : f.findChildren<PushButton*>())
        pieces[b->caption()] = in(b, b->rect().adjusted(3, 3, -3, -3));
    pieces[QStringLiteral("Text1")] = in(f.Text1->viewport(), f.Text1->viewport()->rect());

    QStyleOptionButton check;
    check.initFrom(f.Check4);
    check.text = f.Check4->text();
    pieces[QStringLiteral("Check4")] = in(
        f.Check4, f.Check4->style()->subElementRect(QStyle::SE_CheckBoxContents, &check, f.Check4));
    for (QGroupBox* frame : {f.Frame1, f.Frame2}) {
        QStyleOptionGroupBox box;
        box.initFrom(frame);
        box.text = frame->title();
        box.lineWidth = 1;
        box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        box.textAlignment = frame->alignment();
        box.textColor = frame->palette().color(QPalette::WindowText);
        pieces[frame->title() + QStringLiteral(" title")] =
            in(frame, frame->style()->subControlRect(QStyle::CC_GroupBox, &box,
                                                     QStyle::SC_GroupBoxLabel, frame));
    }
    return pieces;
}

} // namespace

class TestReadableColours : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The shipped skin, none, and a skin with a planted grey on grey, which the measure must
    // catch; a selected row stands in each list, the results list focused.
    void everyTextIsReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("readable");
        for (const char* skin : {"shipped", "none"}) {
            QTest::addRow("light, %s", skin) << lightPalette() << skin << true;
            QTest::addRow("dark, %s", skin) << darkPalette() << skin << true;
            QTest::addRow("high contrast, %s", skin) << highContrastPalette() << skin << true;
        }
        QTest::addRow("light, planted colour") << lightPalette() << "planted" << false;
    }
    void everyTextIsReadable() {
        QFETCH(QPalette, palette);
        QFETCH(QString, skin);
        QFETCH(bool, readable);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        FormHarness h;
        if (skin == QStringLiteral("shipped")) {
            QFile shipped(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/x/o.cjs"));
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            h.putProgramFile(QStringLiteral("x/o.cjs"), shipped.readAll());
        } else if (skin == QStringLiteral("planted")) {
            h.putProgramFile(QStringLiteral("x/o.cjs"),
                             "QPushButton { background: #9a9a9a; color: #808080; }");
        }
        Form1& f = h.load();
        // The skin's light colours apply only under a light palette.
        QCOMPARE(f.SkinFramework1.loaded(),
                 skin != QStringLiteral("none") && palette == lightPalette());
        f.ListView1->items().appendBatch({QStringLiteral("/missing/one.txt"),
                                          QStringLiteral("/missing/two.txt"),
                                          QStringLiteral("/missing/three.txt")});
        f.ListView2->items().appendBatch(
            {QStringLiteral("/earlier/result.txt"), QStringLiteral("/earlier/other.txt")});
        f.ListView1->select(3);
        f.ListView2->select(2);
        f.Text1->setPlainText(QStringLiteral("Needle"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        f.ListView2->setFocus();

        std::map<QString, double> seen;
        h.fakes.loop.onYield = [&](int yield) {
            if (yield != 2)
                return;
            f.ProgressBar1->showPending();
            QCoreApplication::processEvents();
            const QImage shot = f.grab().toImage();
            for (const auto& [name, piece] : textPieces(f))
                seen[name] = textContrast(shot.copy(piece));
        };
        f.PushButton1_Click();
        QApplication::setPalette(before);

        QVERIFY(seen.count(QStringLiteral("ListView1 row 3")));
        QVERIFY(seen.count(QStringLiteral("ListView2 row 2")));
        QVERIFY(seen.count(QStringLiteral("Stop")));
        QStringList unreadable;
        for (const auto& [name, ratio] : seen)
            if (ratio < 4.5)
                unreadable << QStringLiteral("%1 (%2:1)").arg(name).arg(ratio, 0, 'f', 2);
        QVERIFY2(unreadable.isEmpty() == readable,
                 qPrintable(unreadable.join(QStringLiteral(", "))));
    }

    // The user's highlight colours stay where they are readable (high contrast, dark), with the
    // skin beside the program or not; a light palette's mid blue under white text is darkened
    // just enough, its hue kept.
    void theUsersHighlightIsKept_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("kept");
        QTest::newRow("high contrast") << highContrastPalette() << true;
        QTest::newRow("dark") << darkPalette() << true;
        QTest::newRow("light") << lightPalette() << false;
    }
    void theUsersHighlightIsKept() {
        QFETCH(QPalette, palette);
        QFETCH(bool, kept);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        FormHarness h;
        QFile shipped(QStringLiteral(VANTOREL_SOURCE_DIR "/app/files/x/o.cjs"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        h.putProgramFile(QStringLiteral("x/o.cjs"), shipped.readAll());
        Form1& f = h.load();
        QApplication::setPalette(before);
        const QColor users = palette.color(QPalette::Active, QPalette::Highlight);
        for (ListView* list : {f.ListView1, f.ListView2}) {
            const QColor shown = list->palette().color(QPalette::Active, QPalette::Highlight);
            QCOMPARE(shown == users, kept);
            QVERIFY(contrastRatio(shown, list->palette().color(QPalette::HighlightedText)) >= 4.5);
            if (!kept)
                QVERIFY(std::abs(shown.hslHue() - users.hslHue()) <= 4);
        }
    }
};

QTEST_MAIN(TestReadableColours)
#include "test_readable_colours.moc"
