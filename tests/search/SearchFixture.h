// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/stat.h>

// A folder of files made for one test.
struct FileFixture {
    // Removed with its files when the fixture is destroyed, so each test's files go with it.
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the bytes into the folder and returns the full path. A failed open or a short write
    // stops the whole run through qFatal, so no test ever reads a partial file.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString p = path(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(p));
        return p;
    }
    // Makes a named pipe that only the owner may read or write. A reader that opens it blocks
    // until a writer opens it.
    QString fifo(const QString& name) const {
        const QString p = path(name);
        if (::mkfifo(QFile::encodeName(p).constData(), 0600) != 0)
            qFatal("cannot make the pipe %s", qPrintable(p));
        return p;
    }
};

// Text of the given UTF-16 form with its byte-order mark.
inline QByteArray utf16File(const QString& text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    // Each QChar is one UTF-16 code unit, so a character beyond the first plane comes out as its
    // two surrogates in order. For example, U+00E4 gives E4 00 little-endian and 00 E4 big-endian.
    for (QChar c : text) {
        const char hi = static_cast<char>(c.unicode() >> 8);
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}
