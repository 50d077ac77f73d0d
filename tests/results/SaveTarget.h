// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filelist/OrdinaryUser.h"
#include "support/FormHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

// An existing results file that the window's save replaces: in a folder that may be written,
// where the new file takes the old one's place, or in one that may not (the file itself may),
// where the save writes it in place.
struct SaveTarget {
    explicit SaveTarget(bool inPlace) : inPlace(inPlace) {
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
        QDir().mkdir(folder);
    }
    ~SaveTarget() { ::chmod(QFile::encodeName(folder).constData(), 0755); }
    SaveTarget(const SaveTarget&) = delete;
    SaveTarget& operator=(const SaveTarget&) = delete;

    // Lays the old file, open to everyone, and closes its folder where the save writes in place.
    void put(const QByteArray& old) const {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(old) != old.size())
            qFatal("cannot write %s", qPrintable(path));
        f.close();
        ::chmod(QFile::encodeName(path).constData(), 0666);
        if (inPlace)
            ::chmod(QFile::encodeName(folder).constData(), 0555);
    }
    // Saves the window's results over the file, answering the dialog and the question.
    void save(FormHarness& h) const {
        h.fakes.dialogs.saveAnswers.push_back(path);
        h.fakes.boxes.answers.push_back(MsgAnswer::Yes);
        std::optional<OrdinaryUser> user; // a folder's permissions bind root only by name
        if (inPlace)
            user.emplace();
        h.form->PushButton2->click();
    }
    // The names in the folder, hidden ones included: a save leaves no temporary file behind.
    QStringList names() const {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    bool inPlace;
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("sub"));
    QString path = folder + QStringLiteral("/results.txt");
};
