// SPDX-License-Identifier: GPL-3.0-or-later
// The results list's handlers of the main window: editing, saving and copying the results.
#include "app/Form1.h"
#include "platform/DisplayText.h"
#include "platform/FileSystem.h"
#include "platform/FileSystemCaller.h"
#include "results/ClipboardCopy.h"
#include "results/ResultsEditing.h"
#include "results/ResultsFile.h"

#include <optional>

namespace {

//: The save dialog's file types: a name, "|", its patterns, "|", and so on. Translate the names
//: only; keep every "|" and pattern.
const char* const kSaveDialogFilter =
    QT_TRANSLATE_NOOP("Form1", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");

} // namespace

void Form1::PushButton2_Click() {
    Guard g(report_, formLocation("PushButton2_Click"));
    g(106, [&] { CommonDialog1.fileName.clear(); });
    g(108, [&] { CommonDialog1.flags = CommonDialog::ProgramFlags; });
    //: The title of the dialog that saves the results.
    g(110, [&] { CommonDialog1.dialogTitle = tr("Save"); });
    g(112, [&] { CommonDialog1.filter = tr(kSaveDialogFilter); });
    g(114, [&] { CommonDialog1.ShowSave(); });
    QString path;
    g(116, [&] { path = CommonDialog1.fileName; });
    if (path.isEmpty()) // 118
        return;

    // From here on the save yields: no search run starts inside it (PushButton1_Click).
    ++savesUnderWay_;
    const struct SaveEnded {
        int& saves;
        ~SaveEnded() { --saves; }
    } saveEnded{savesUnderWay_};
    // The checks on the file system are made off the window's thread: a network folder that does
    // not answer leaves the window alive.
    FileSystemCaller fileSystem(services_.loop);
    bool exists = false;
    g(120, [&] { exists = fileSystem([&] { return PathExists(path); }); });
    MsgAnswer answer = MsgAnswer::No;
    if (exists) {
        g(122, [&] {
            answer =
                //: %1 is the full path of the file that exists.
                services_.boxes.messageBox(
                    tr("Are you sure you wish to overwrite %1 ?").arg(withControlPictures(path)),
                    MsgButtons::YesNo, MsgIcon::None, applicationTitle_);
        });
    } else {
        answer = MsgAnswer::Yes; // 124
    }
    if (answer != MsgAnswer::Yes) // 126
        return;

    g(128, [&] { pointer_.set(PointerShape::Hourglass); });
    // The rows are gathered first, yielding between them, and only then written, with no yield
    // while the file is open: the writer holds the termination signals, and a hold across a
    // yield would also hold them over whatever the yield runs (a search started meanwhile, a
    // close). Nothing is created before the last row is in, so a program that ends meanwhile
    // (a signal, the display gone) leaves the old file as it was and no temporary file.
    //
    // A file that cannot be created, or a row that no file can hold, is reported once and no row
    // is tried; a row that vanished while the loop yielded is reported once and ends the rows
    // (those before it are saved); a write that fails is reported once and ends the writing.
    QStringList rows;
    if (g(130, [&] {
            ResultsFile::refuseLineBreaks(ListView2->items());
            fileSystem([&] { ResultsFile::checkTarget(path); });
        })) {
        int count = 0;
        g(132, [&] { count = ListView2->items().count(); });
        rows.reserve(count);
        for (int row = 1; row <= count; ++row) {
            g(134, [&] { services_.loop.yield(); });
            if (!g(136, [&] { rows.append(ListView2->items().text(row)); }))
                break;
        }
        std::optional<ResultsFile> file;
        if (g(130, [&] { file.emplace(path, services_.codePage); })) {
            for (const QString& row : std::as_const(rows))
                if (!g(136, [&] { file->writeLine(row); }))
                    break;
            g(140, [&] { file->close(); });
        }
    }
    g(142, [&] { pointer_.set(PointerShape::Default); });
}

void Form1::PushButton4_Click() {
    Guard g(report_, formLocation("PushButton4_Click"));
    g(106, [&] { CopyListToClipboard(ListView2->items(), services_.clipboard, services_.loop); });
    g(108, [&] {
        services_.boxes.messageBox(
            tr("Results have been copied to the clipboard.\r\rClick a text area where "
               "you normally type and press Ctrl+V to paste the clipboard."),
            MsgButtons::Ok, MsgIcon::None, applicationTitle_);
    });
}

void Form1::PushButton6_Click() {
    Guard g(report_, formLocation("PushButton6_Click"));
    g(100, [&] { ListView2->items().clear(); });
}

void Form1::ListView2_DblClick() {
    if (pointer_.busy())
        return;
    RemoveSelectedEntry(ListView2->items(), ListView2->selectedItem());
}

void Form1::ListView2_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode != DeleteKeyCode || pointer_.busy())
        return;
    RemoveSelectedEntry(ListView2->items(), ListView2->selectedItem());
}
