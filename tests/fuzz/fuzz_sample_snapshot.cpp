// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged "Snapshot" setting, the scrambled record of the sample files: the real window's
// start-up and its "Load Sample/Example Files" button must not crash, hang or leak on it. The
// button adds only sample files that exist, each once, reports no error and still asks its
// question; start-up keeps a record that reads as not empty.
//
// Input: flags: bits 0-1 pick the code page; bits 2-3 how the value is damaged:
//   0  the rest stands in the settings file as the value's text ("Snapshot=" and the rest)
//   1  the rest, as UTF-16LE units, is written through the settings store
//   2+ the program's own record of the samples, edited by the rest: each pair of bytes
//      (position, code) puts the character of that code at the position (taken modulo the
//      record's length), or cuts the record there when the code is 0
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "app/Form1.h"
#include "app/SampleFiles.h"
#include "platform/FileSystem.h"
#include "platform/testing/FakeServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <array>
#include <memory>

namespace {

const QString SnapshotKey = QStringLiteral("Snapshot");
const QStringList SampleNames{QStringLiteral("notes.txt"), QStringLiteral("two words.txt"),
                              QStringLiteral("été.txt")};

// The platform doubles with a samples folder beside the program, and the record the program
// itself takes of it; made once for each code page.
struct SampleSetting {
    explicit SampleSetting(const QByteArray& codePage) : fakes(codePage) {
        const QString samples = SamplesFolder(fakes.programFolder());
        QDir().mkpath(samples);
        for (const QString& name : {QStringLiteral("notes.txt"), QStringLiteral("two words.txt"),
                                    QStringLiteral("été.txt")}) {
            QFile file(samples + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly))
                failCheck(QStringLiteral("cannot lay the sample %1").arg(name));
        }
        TakeSampleSnapshot(fakes.services());
        genuineRecord = fakes.services().settings.ReadSetting(SnapshotKey, QString());
    }
    FakeServices fakes;
    QString genuineRecord;
};

SampleSetting& sampleSetting(uint8_t choice) {
    static std::array<std::unique_ptr<SampleSetting>, 3> settings;
    const CodePage& codePage = fuzzCodePage(choice);
    auto& setting = settings[choice % settings.size()];
    if (!setting)
        setting = std::make_unique<SampleSetting>(codePage.name());
    return *setting;
}

QString utf16Units(QByteArrayView bytes) {
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                           static_cast<uint8_t>(bytes[i + 1]) << 8));
    return out;
}

QString editedRecord(QString record, QByteArrayView edits) {
    for (qsizetype i = 0; i + 1 < edits.size() && !record.isEmpty(); i += 2) {
        const qsizetype at = static_cast<uint8_t>(edits[i]) % record.size();
        const auto code = static_cast<uint8_t>(edits[i + 1]);
        if (code == 0)
            record.truncate(at);
        else
            record[at] = QChar(code);
    }
    return record;
}

// Stores the damaged value as the input says, then opens the settings afresh as a new start
// of the program would.
void storeDamagedValue(SampleSetting& setting, int way, QByteArrayView rest) {
    FakeServices& fakes = setting.fakes;
    if (way == 0) {
        QFile file(fakes.settingsFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            failCheck(QStringLiteral("cannot write the settings file"));
        file.write("[Vantorel]\nSnapshot=");
        file.write(rest.data(), rest.size());
        file.write("\n");
    } else {
        const QString value =
            way == 1 ? utf16Units(rest) : editedRecord(setting.genuineRecord, rest);
        fakes.services().settings.WriteSetting(SnapshotKey, value);
    }
    fakes.reopenSettings();
}

void checkLoadedSamples(const Form1& form, const FakeServices& fakes) {
    const ListItems& rows = form.ListView1->items();
    QSet<QString> seen;
    for (int position = 1; position <= rows.count(); ++position) {
        const QString& path = rows.text(position);
        if (!PathExists(path))
            failCheck(QStringLiteral("a path that does not exist was added: \"%1\"")
                          .arg(excerpt(path, 0, 80)));
        if (seen.contains(path))
            failCheck(QStringLiteral("a sample was added twice: \"%1\"").arg(excerpt(path, 0, 80)));
        seen.insert(path);
    }
    if (fakes.boxes.shown.size() != 1 || fakes.boxes.shown.front().buttons != MsgButtons::YesNo)
        failCheck(QStringLiteral("the button showed %1 boxes, the first \"%2\"")
                      .arg(fakes.boxes.shown.size())
                      .arg(fakes.boxes.shown.empty()
                               ? QString()
                               : excerpt(fakes.boxes.shown.front().text, 0, 200)));
    if (form.Text1->toPlainText() != QString::fromLatin1(SamplePhrase))
        failCheck(QStringLiteral("the sample phrase was not set"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    SampleSetting& setting = sampleSetting(flags & 3);
    const int way = (flags >> 2) & 3;
    const QByteArrayView damage = input.rest();
    storeDamagedValue(setting, way, damage);

    FakeServices& fakes = setting.fakes;
    // The doubles serve every input: what they noted of the last one goes.
    fakes.boxes.shown.clear();
    fakes.boxes.answers.clear();
    fakes.loop.yields = 0;
    const QString stored = fakes.services().settings.ReadSetting(SnapshotKey, QString());
    Form1 form(fakes.services());
    form.Form_Load();
    if (!stored.isEmpty() &&
        fakes.services().settings.ReadSetting(SnapshotKey, QString()) != stored)
        failCheck(QStringLiteral("start-up replaced a record that was not empty"));
    if (!fakes.boxes.shown.empty())
        failCheck(QStringLiteral("start-up showed \"%1\"")
                      .arg(excerpt(fakes.boxes.shown.front().text, 0, 200)));

    form.PushButton13_Click();
    checkLoadedSamples(form, fakes);
    // The program's own record, left whole, gives back every sample.
    if (way >= 2 && damage.isEmpty() && form.ListView1->items().count() != SampleNames.size())
        failCheck(QStringLiteral("the undamaged record gave %1 samples")
                      .arg(form.ListView1->items().count()));
    return 0;
}
