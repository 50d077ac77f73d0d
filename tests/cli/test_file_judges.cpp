// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's judges: the verdicts in the batch's order, and the threads that read ahead
// only once reads come from the disk.
#include "cli/FileJudges.h"
#include "platform/CodePage.h"
#include "platform/ReadableFile.h"
#include "search/ProcessReads.h"
#include "search/SearchFixture.h"

#include <QTest>

namespace {

// Judges the list in one batch; the names that lack the phrase, in the order taken.
QStringList lacking(FileJudges& judges, const QStringList& paths, const QString& phrase) {
    QStringList found;
    judges.judge(paths, phrase, true,
                 [&](qsizetype i, FileJudges::Verdict verdict, const QString&) {
                     if (verdict == FileJudges::Verdict::Lacks)
                         found << paths[i];
                     return true;
                 });
    return found;
}

} // namespace

class TestFileJudges : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Warm, the judges alone; cold, the hinting threads too, and the same verdicts.
    void readsAheadOnlyWhenReadsAreCold() {
        FileFixture files;
        QStringList list;
        QStringList lacks;
        for (int k = 0; k < 64; ++k) {
            const bool holds = k % 3 == 0;
            list << files.write(QStringLiteral("f%1.txt").arg(k),
                                QByteArray(8192, 'x') + (holds ? "needle" : ""));
            if (!holds)
                lacks << list.last();
        }
        const CodePage codePage = CodePage::named("UTF-8");
        const int before = threadsOfThisProcess();
        const int hinters = 3;
        {
            FileJudges warm(codePage, 1, hinters);
            QCOMPARE(lacking(warm, list, QStringLiteral("needle")), lacks);
            QCOMPARE(lacking(warm, list, QStringLiteral("needle")), lacks);
            QCOMPARE(threadsOfThisProcess(), before + 1);
        }
        for (const QString& path : list)
            dropFromCache(path);
        ReadableFile probe(list[0]);
        if (!probe.startIsOnDisk())
            QSKIP("this file system keeps the files in memory: no read is cold");
        FileJudges cold(codePage, 1, hinters);
        QCOMPARE(lacking(cold, list, QStringLiteral("needle")), lacks);
        QCOMPARE(threadsOfThisProcess(), before + 1 + hinters);
        // A second batch while the hinting threads wait for work.
        QCOMPARE(lacking(cold, list, QStringLiteral("needle")), lacks);
    }
};

QTEST_GUILESS_MAIN(TestFileJudges)
#include "test_file_judges.moc"
