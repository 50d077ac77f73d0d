// SPDX-License-Identifier: GPL-3.0-or-later
// The input list's handlers of the main window: the sources that fill it and the edits on it.
#include "app/Form1.h"
#include "app/ScaledPointer.h"

#include "app/PictureFile.h"
#include "filelist/AddFolder.h"
#include "filelist/ChosenFiles.h"
#include "filelist/DragReorder.h"
#include "filelist/DroppedFiles.h"
#include "filelist/ListFile.h"
#include "results/ResultsEditing.h"

#include <QPixmap>
#include <optional>

namespace {

// The folder walk reports its own statements under its own location.
Guard folderWalkReport(ErrorReport& report) {
    return Guard(report, moduleLocation("AddFolder", "GetSubDirectories2016"));
}

// The list's pointer while an entry is carried; none when the picture is missing or unreadable,
// and the list then keeps the pointer it has.
std::optional<QCursor> dragPointer(const QString& programFolder, qreal ratio) {
    const PictureFile picture = readPictureFile(programFolder + QStringLiteral("/drag.ico"));
    if (picture.image.isNull())
        return std::nullopt;
    return pointerAtRatio(picture.image, QPoint(-1, -1), ratio);
}

//: The prompt for the folder scan's extension. Keep "*", "txt" and "doc", which are typed as they
//: are.
const char* const ExtensionPrompt =
    QT_TRANSLATE_NOOP("Form1", "Enter file extension to load:\r\r(* for all files, txt for all "
                               "txt files, doc for all doc files, etc.)");

} // namespace

void Form1::PushButton3_Click() {
    Guard g(report_, formLocation("PushButton3_Click"));
    SettingsStore& settings = services_.settings;
    QString extension;
    g(100, [&] {
        const QString last = settings.ReadSetting(QStringLiteral("Extension"), QStringLiteral("*"));
        extension = services_.boxes.inputBox(tr(ExtensionPrompt), applicationTitle_, last);
        if (!extension.isEmpty())
            settings.WriteSetting(QStringLiteral("Extension"), extension);
    });
    if (extension.isEmpty())
        return;
    QString chosen;
    g(104, [&] {
        const QString lastFolder = settings.ReadSetting(QStringLiteral("LastFolder"), QString());
        chosen = BrowseForFolder(services_.dialogs, tr("Please select folder:"), lastFolder);
    });
    if (chosen.isEmpty())
        return;
    g(334, [&] { settings.WriteSetting(QStringLiteral("LastFolder"), chosen); });
    g(108, [&] { pointer_.set(PointerShape::Hourglass); });
    FolderWalk walk(services_.loop, services_.codePage, folderWalkReport(report_));
    AddFilesInFolderTree(chosen, QStringLiteral("*.") + extension, ListView1->items(), walk, g);
    g(130, [&] { pointer_.set(PointerShape::Default); });
}

void Form1::PushButton7_Click() {
    Guard g(report_, formLocation("PushButton7_Click"));
    g(100, [&] { SetUpAddFilesDialog(CommonDialog1); });
    bool fitted = true;
    g(102, [&] { fitted = ShowOpenWithinBuffer(CommonDialog1); });
    if (!fitted) {
        g(104, [&] {
            services_.boxes.messageBox(TooManyFilesMessage(), MsgButtons::Ok, MsgIcon::None,
                                       applicationTitle_);
        });
        return;
    }
    g(106, [&] { ListView1->items().appendBatch(ChosenFiles(CommonDialog1.fileName)); });
}

void Form1::PushButton8_Click() {
    Guard g(report_, formLocation("PushButton8_Click"));
    g(100, [&] {
        services_.boxes.messageBox(ListFileExampleMessage(), MsgButtons::Ok, MsgIcon::None,
                                   applicationTitle_);
    });
    g(102, [&] { SetUpListFileDialog(CommonDialog1); });
    if (!g(104, [&] { CommonDialog1.ShowOpen(); }))
        return;
    QStringList chosen;
    g(106, [&] { chosen = ChosenFiles(CommonDialog1.fileName); });
    // The chosen files' looks and reads are made off the window's thread: a network folder that
    // does not answer leaves the window alive.
    FileSystemCaller fileSystem(services_.loop);
    for (const QString& path : std::as_const(chosen)) {
        bool bad = false;
        g(108, [&] { bad = fileSystem([&] { return HasBadCharacters(path); }); });
        if (bad) {
            g(110, [&] {
                services_.boxes.messageBox(BadNameMessage(path), MsgButtons::Ok, MsgIcon::None,
                                           applicationTitle_);
            });
            continue;
        }
        g(112, [&] {
            LoadListFile(ListView1->items(), path, services_.codePage, services_.boxes,
                         applicationTitle_, fileSystem);
        });
    }
}

void Form1::PushButton9_Click() {
    if (pointer_.busy())
        return;
    Guard g(report_, formLocation("PushButton9_Click"));
    g(100, [&] { ListView1->items().clear(); });
}

void Form1::ListView1_ItemClick(int position) {
    if (const std::optional<QCursor> cursor =
            dragPointer(services_.programFolder, devicePixelRatioF()))
        ListView1->setListPointer(PointerShape::Custom, *cursor);
    ListView1->setAutomaticDrag(false);
    DraggedEntry = position;
}

void Form1::ListView1_DblClick() {
    if (pointer_.busy())
        return;
    RemoveSelectedEntry(ListView1->items(), ListView1->selectedItem());
}

// Delete removes the selected entry as a double-click does, under the same rules.
void Form1::ListView1_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode == DeleteKeyCode)
        ListView1_DblClick();
}

void Form1::ListView1_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
    DragActive = true;
}

void Form1::ListView1_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
    DragActive = false;
    ListView1->setListPointer(PointerShape::Arrow);
}

void Form1::ListView1_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    pointer_.overOtherControl();
    if (!DragActive)
        return;
    HoveredEntry = ListView1->hitTest(x, y);
    if (HoveredEntry != 0 && DraggedEntry != 0) {
        const DragStep step = DragOverEntry(ListView1->items(), DraggedEntry, HoveredEntry,
                                            services_.desktop.cursorPos().y());
        if (step.selectEntry != 0)
            ListView1->select(step.selectEntry);
        if (step.showEntry != 0)
            ListView1->ensureItemVisible(step.showEntry);
        DraggedEntry = step.draggedEntry;
    }
    HoveredEntry = 0;
}

void Form1::ListView1_OLEDragOver(const DropData& data, int* effect) {
    if (!data.GetFormat(DropData::FilesFormat))
        *effect = ListView::EffectNone;
}

void Form1::ListView1_OLEDragDrop(const DropData& data) {
    QStringList paths;
    for (int i = 1; i <= data.fileCount(); ++i)
        paths << data.file(i);
    AddDroppedPaths(paths, ListView1->items(), services_.loop, services_.codePage,
                    folderWalkReport(report_),
                    Guard(report_, formLocation("ListView1_OLEDragDrop")));
}
