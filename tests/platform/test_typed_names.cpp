// SPDX-License-Identifier: GPL-3.0-or-later
// The real file dialogs take a typed name as it stands, also one that does not exist: the
// program's own rules and messages apply to it, not a refusal of the dialog.
#include "platform/QtServices.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Types the name into the dialog that comes up and presses Enter.
void typeIntoTheDialog(const QString& name) {
    QTimer::singleShot(0, [name] {
        QFileDialog* dialog = nullptr;
        for (int tries = 0; tries < 200 && !dialog; ++tries) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                QTest::qWait(10);
        }
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
        // A refusal would leave the dialog up; close it so the test ends and fails.
        QTimer::singleShot(500, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
    });
}

} // namespace

class TestTypedNames : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void typedNamesAreTakenAsTheyStand_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open one") << "open one";
        QTest::newRow("open several") << "open several";
        QTest::newRow("save into a missing folder") << "save";
        QTest::newRow("folder") << "folder";
    }
    void typedNamesAreTakenAsTheyStand() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("missing/not here.txt"));
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BoxModality modality;
        const BoxModality::Owner owner(modality, window, [] {});
        QtFileDialogs dialogs(modality);
        typeIntoTheDialog(name);
        QString answer;
        if (kind == QStringLiteral("open one"))
            answer = dialogs.openFiles(QStringLiteral("Open"), {{"All Files", "*.*"}}, false)
                         .join(QLatin1Char('|'));
        else if (kind == QStringLiteral("open several"))
            answer = dialogs.openFiles(QStringLiteral("Open"), {{"All Files", "*.*"}}, true)
                         .join(QLatin1Char('|'));
        else if (kind == QStringLiteral("save"))
            answer = dialogs.saveFile(QStringLiteral("Save"), {{"Text Files", "*.txt"}});
        else
            answer = dialogs.browseForFolder(QStringLiteral("Folder"), dir.path());
        QCOMPARE(answer, name);
    }
};

QTEST_MAIN(TestTypedNames)
#include "test_typed_names.moc"
