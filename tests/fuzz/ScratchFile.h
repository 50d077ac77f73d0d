// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// The one file a target writes its cases to, in a temporary folder of the fuzzing process
// (under TMPDIR) that goes with the process. Rewritten for every case.
class ScratchFile {
  public:
    ScratchFile() : path_(dir_.filePath(QStringLiteral("case.txt"))) {
        if (!dir_.isValid()) {
            std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(dir_.errorString()));
            std::abort();
        }
    }

    // Replaces the file's bytes and gives its path.
    const QString& write(QByteArrayView bytes) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path_));
            std::abort();
        }
        return path_;
    }

  private:
    QTemporaryDir dir_;
    QString path_;
};
