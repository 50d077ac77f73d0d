// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Judges the files of a batch on helper threads and on the caller's own, and hands the verdicts
// to the caller in the batch's order, as they come: a list of a million small files is read by
// every core, while the names still come out in the order given. Each thread opens and reads its
// files alone with a searcher of its own; the batch's state is a byte an entry.
class FileJudges {
  public:
    enum class Verdict { Lacks, Contains, Failed };
    static constexpr int DefaultHinters = 32;
    // Takes the verdict of entry `index` on the caller's thread; `reason` says why a file failed.
    // False stops the batch: no further file is started.
    using Take = std::function<bool(qsizetype index, Verdict verdict, const QString& reason)>;

    // `helpers`: the threads started beside the caller's; none judges every file on the
    // caller's thread. `hinters`: the threads that, once reads are seen to come from the disk,
    // ask the system to read the batch's coming files (only beside helpers).
    FileJudges(const CodePage& codePage, int helpers, int hinters = DefaultHinters);
    ~FileJudges();
    FileJudges(const FileJudges&) = delete;
    FileJudges& operator=(const FileJudges&) = delete;

    // Returns once every file of the batch is judged or the batch was stopped, and no helper
    // reads any of them.
    void judge(const QStringList& paths, const QString& phrase, bool matchCase, const Take& take);

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The helper threads worth starting on this machine beside the caller's.
int helperJudges();
