// SPDX-License-Identifier: GPL-3.0-or-later
// The lists' context menus and the results list's drag to other programs: acting on an entry
// as on a file of the desktop.
#include "app/Form1.h"
#include "results/EntryActions.h"

#include <QMenu>

void Form1::ListView1_ContextMenu(int position, const QPoint& globalPos) {
    // The menu takes the button's release, which would end the list's reordering: it ends here,
    // or the entry would follow the pointer once the menu is gone.
    DragActive = false;
    ListView1->setListPointer(PointerShape::Arrow);
    showEntryMenu(ListView1, position, globalPos, [this] { ListView1_DblClick(); });
}

void Form1::ListView2_ContextMenu(int position, const QPoint& globalPos) {
    showEntryMenu(ListView2, position, globalPos, [this] { ListView2_DblClick(); });
}

void Form1::ListView2_DragOut(int position) {
    Guard g(report_, formLocation("ListView2_DragOut"));
    QString path;
    if (!g(100, [&] { path = ListView2->items().text(position); }))
        return;
    ListView2->dragOut(EntriesDragData({path}));
}

void Form1::showEntryMenu(ListView* list, int position, const QPoint& globalPos,
                          const std::function<void()>& remove) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The entry is read when an action is chosen: the list may have changed while the menu was
    // up (a search adds results).
    auto withPath = [this, list, position](const char* where, auto action) {
        return [this, list, position, where, action] {
            Guard g(report_, formLocation(where));
            QString path;
            if (!g(100, [&] { path = list->items().text(position); }))
                return;
            g(102, [&] { action(path); });
        };
    };
    auto missing = [this](const QString& path) {
        services_.boxes.messageBox(MissingEntryMessage(path), MsgButtons::Ok, MsgIcon::Warning,
                                   applicationTitle_);
    };
    QAction* open = menu->addAction(tr("Open"));
    connect(open, &QAction::triggered, this,
            withPath("EntryMenu_Open", [=, this](const QString& p) {
                if (!OpenEntry(services_.shell, p))
                    missing(p);
            }));
    QAction* show = menu->addAction(tr("Show in Folder"));
    connect(show, &QAction::triggered, this,
            withPath("EntryMenu_ShowInFolder", [=, this](const QString& p) {
                if (!ShowEntryInFolder(services_.shell, p))
                    missing(p);
            }));
    QAction* copy = menu->addAction(tr("Copy Path"));
    connect(copy, &QAction::triggered, this,
            withPath("EntryMenu_CopyPath",
                     [this](const QString& p) { CopyEntryPaths(services_.clipboard, {p}); }));
    menu->addSeparator();
    QAction* removeAction = menu->addAction(tr("Remove"));
    removeAction->setEnabled(!pointer_.busy());
    connect(removeAction, &QAction::triggered, this, [list, position, remove] {
        // The double-click's rules remove the selected entry: the one the menu is about.
        if (list->selectedItem() != position && position <= list->items().count())
            list->select(position);
        remove();
    });
    menu->popup(globalPos);
}
