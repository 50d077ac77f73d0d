// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files are opened only where they are regular files: a FIFO in the place of the
// user's settings file is left alone, its writer still waiting for the reader it was meant for,
// and the settings then last as long as the program.
#include "platform/SettingsStore.h"
#include "support/WaitingWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestSettingsStore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Quillmark")));
    }

    // The program's own file and the fallback file its maker's programs share, which Qt reads
    // as well: either one a FIFO would hold the program at its start.
    void fifoInPlaceOfTheSettingsFileIsLeftAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the program's own file") << QStringLiteral("Quillmark/Vantorel.conf");
        QTest::newRow("the fallback file Quillmark.conf") << QStringLiteral("Quillmark.conf");
    }
    void fifoInPlaceOfTheSettingsFileIsLeftAlone() {
        QFETCH(QString, name);
        const QString fifo = config.filePath(name);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        WaitingWriter writer(fifo, "[Vantorel]\nExtension=doc\n");
        QVERIFY(writer.cameToWait());
        {
            SettingsStore store;
            QCOMPARE(store.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*")),
                     QStringLiteral("*"));
            store.WriteSetting(QStringLiteral("Extension"), QStringLiteral("txt"));
            QCOMPARE(store.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*")),
                     QStringLiteral("txt"));
        }
        QVERIFY2(writer.waitsForAReader(), writer.waitsIn().constData());
        bool endedWell = false;
        QCOMPARE(writer.readRecord(endedWell), QByteArray("[Vantorel]\nExtension=doc\n"));
        QVERIFY(endedWell);
        QVERIFY(QFile::remove(fifo));
    }

    // A regular settings file is read and written as always.
    void regularFileKeepsTheSettings() {
        {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Vantorel]\nExtension=doc\n");
        }
        {
            SettingsStore store;
            QCOMPARE(store.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*")),
                     QStringLiteral("doc"));
            store.WriteSetting(QStringLiteral("LastFolder"), QStringLiteral("/home/u"));
        }
        SettingsStore again;
        QCOMPARE(again.ReadSetting(QStringLiteral("LastFolder"), QString()),
                 QStringLiteral("/home/u"));
    }

  private:
    QString file() const { return config.filePath(QStringLiteral("Quillmark/Vantorel.conf")); }
    QTemporaryDir config;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
