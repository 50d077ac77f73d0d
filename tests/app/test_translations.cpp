// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"
#include "platform/PlatformError.h"
#include "support/FormHarness.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStyle>
#include <QTest>

namespace {

// The text's own width and the style's margins on both sides: what the button must hold for
// its caption to show whole.
bool showsWhole(const QPushButton& b) {
    const int margin = b.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b);
    const int frame = b.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    const int text = QFontMetrics(b.font()).horizontalAdvance(b.text());
    return text + 2 * (margin + frame) <= b.width();
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The window at its default size in each language: every button's caption (the start
    // button's "Stop" too), the check box and the frames' titles show whole, at a size still
    // easy to read.
    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "ru_RU", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        const bool english = language.startsWith(QLatin1String("en"));
        QCOMPARE(translations.language().isEmpty(), english);

        FormHarness h;
        Form1& f = h.load();
        QCOMPARE(f.size(), QSize(536, 711));
        QCOMPARE(f.PushButton1->caption() == QLatin1String("Start Searching"), english);
        const QList<PushButton*> buttons = f.findChildren<PushButton*>();
        QCOMPARE(buttons.size(), 14);
        for (PushButton* b : buttons) {
            QVERIFY2(showsWhole(*b), qPrintable(b->caption()));
            QVERIFY2(b->font().pointSizeF() >= 8, qPrintable(b->caption()));
        }
        f.PushButton1->setCaption(QCoreApplication::translate("SearchRun", "Stop"));
        QVERIFY2(showsWhole(*f.PushButton1), qPrintable(f.PushButton1->caption()));

        QVERIFY2(f.Check4->sizeHint().width() <= f.Check4->width(), qPrintable(f.Check4->text()));
        for (const QGroupBox* frame : {f.Frame1, f.Frame2})
            QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width());
        // Painted offscreen as a user would see it, nothing missing.
        QVERIFY(!f.grab().isNull());
    }

    // A translation keeps the placeholders of the texts it translates: the error report and
    // the overwrite question fill them in.
    void translatedTextsKeepTheirPlaceholders() {
        for (const char* language : {"de", "fr", "es", "pt_BR", "ru", "zh_CN"}) {
            const Translations translations{QLocale(QString::fromLatin1(language))};
            QVERIFY(!translations.language().isEmpty());
            const QString report =
                QCoreApplication::translate("ErrorReport", "%1\r\n%2at line %3\r\rPlease email "
                                                           "screenshot of this message to %4")
                    .arg(QStringLiteral("D"), QStringLiteral("L "), QStringLiteral("108"),
                         QStringLiteral("S"));
            QVERIFY2(report.startsWith(QStringLiteral("D\r\nL ")) && report.contains(u"108") &&
                         report.endsWith(u'S'),
                     language);
            const QString notAFile = PlatformError::notAFile(0010000).description(); // a FIFO
            QVERIFY2(!notAFile.contains(u'%'), qPrintable(notAFile));
        }
    }

    // Where a language comes first that the program is written in, no later one is taken.
    void englishFirstTakesNoTranslation() {
        const Translations translations{QLocale(QStringLiteral("en_GB"))};
        QVERIFY(translations.language().isEmpty());
        QCOMPARE(QCoreApplication::translate("Form1", "Start Searching"),
                 QStringLiteral("Start Searching"));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
