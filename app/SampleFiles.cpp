// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SampleFiles.h"

#include "filelist/AddFolder.h"
#include "platform/FileSystem.h"
#include "platform/FileSystemCaller.h"
#include "platform/ListItems.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// Joins the recorded paths; names holding it are left out when recording, so splitting the record
// gives back each path.
constexpr QChar kSeparator = QLatin1Char('|');
constexpr int kQuestionMarkCode = '?';

// The key's characters are taken as Latin-1.
QString sampleKey() {
    return QString::fromLatin1(SampleRecordKey);
}

// The code of one character of a scrambled text.
int scrambledCode(QChar ch, const CodePage& codePage) {
    const char16_t u = ch.unicode();
    if (codePage.isUtf8())
        return u >= 1 && u <= 255 ? u : kQuestionMarkCode;
    const int code = codePage.codeOf(u);
    return code >= 1 && code <= 255 ? code : kQuestionMarkCode;
}

} // namespace

QString SamplesFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("/Samples");
}

QString ScrambleText(const QString& text, const QString& key, const CodePage& codePage,
                     EventLoop& loop) {
    const QByteArray codes = codePage.encode(text);
    const QByteArray keyCodes = codePage.encode(key);
    QString out;
    out.reserve(codes.size());
    // k walks the key's codes in turn, one per code of the text, and starts over at the key's end;
    // an empty key adds 0 to every code.
    qsizetype k = 0;
    for (const char byte : codes) {
        const int c = static_cast<uint8_t>(byte);
        const int kc = keyCodes.isEmpty() ? 0 : static_cast<uint8_t>(keyCodes[k]);
        if (!keyCodes.isEmpty())
            k = (k + 1) % keyCodes.size();
        int code = c + kc;
        // Wrapping by 255, not 256, keeps every result from 1 to 255: 200 plus a key code of 100
        // gives 300, which is stored as 45.
        if (code > 255)
            code -= 255;
        out += QChar(static_cast<char16_t>(codePage.charOf(code)));
        loop.yield();
    }
    return out;
}

QString UnscrambleText(const QString& text, const QString& key, const CodePage& codePage,
                       EventLoop& loop) {
    const QByteArray keyCodes = codePage.encode(key);
    QByteArray codes;
    codes.reserve(text.size());
    qsizetype k = 0;
    for (const QChar ch : text) {
        const int c = scrambledCode(ch, codePage);
        const int kc = keyCodes.isEmpty() ? 0 : static_cast<uint8_t>(keyCodes[k]);
        if (!keyCodes.isEmpty())
            k = (k + 1) % keyCodes.size();
        int code = c - kc;
        // Undoes the wrap: 45 less the same key code 100 is -55, and adding 255 gives back 200.
        if (code < 1)
            code += 255;
        codes += static_cast<char>(code);
        loop.yield();
    }
    return codePage.decode(codes);
}

bool ListHasEntry(const ListItems& list, const QString& text) {
    // Rows are numbered from 1 to count().
    for (int position = 1; position <= list.count(); ++position)
        if (list.text(position) == text)
            return true;
    return false;
}

void TakeSampleSnapshot(Services& services) {
    const QString folder = SamplesFolder(services.programFolder);
    // The samples folder may be on a mount that does not answer: the window stays alive.
    FileSystemCaller fileSystem(services.loop);
    const QStringList names = fileSystem([&] { return GetFiles(folder, QStringLiteral("*.*")); });
    QStringList paths;
    // GetFiles gives bare names; each becomes a full path under the samples folder, the form
    // LoadSampleFiles later checks with PathExists.
    for (const QString& name : names)
        if (!name.contains(kSeparator))
            paths << folder + QLatin1Char('/') + name;
    services.settings.WriteSetting(
        SampleSnapshotKey,
        ScrambleText(paths.join(kSeparator), sampleKey(), services.codePage, services.loop));
}

void LoadSampleFiles(Services& services, ListItems& list, const QString& caption) {
    const QString record =
        UnscrambleText(services.settings.ReadSetting(SampleSnapshotKey, QString()), sampleKey(),
                       services.codePage, services.loop);
    // Splitting the empty text would give one empty path, so an empty or missing record yields no
    // paths at all.
    const QStringList paths = record.isEmpty() ? QStringList() : record.split(kSeparator);
    FileSystemCaller fileSystem(services.loop);
    for (const QString& path : paths)
        if (fileSystem([&] { return PathExists(path); }) && !ListHasEntry(list, path))
            list.append(path);

    // The question is asked whether or not any file was added.
    const MsgAnswer answer = services.boxes.messageBox(
        QCoreApplication::translate("SampleFiles",
                                    "Would you like this software to open the folder where these "
                                    "sample files are stored (so that you can view them before "
                                    "working with them)?"),
        MsgButtons::YesNo, MsgIcon::None, caption);
    if (answer == MsgAnswer::Yes)
        services.shell.open(
            QUrl::fromLocalFile(SamplesFolder(services.programFolder) + QLatin1Char('/')));
}
