// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DropData.h"
#include "platform/ListModel.h"
#include "platform/PointerShape.h"

#include <QTreeView>
#include <optional>

// A report-view list over a model that holds its entries (items()). Mouse coordinates and widths
// are in twips.
class ListView : public QTreeView {
    Q_OBJECT
  public:
    // Drop effects.
    static constexpr int EffectNone = 0;
    static constexpr int EffectCopy = 1;
    static constexpr int EffectMove = 2;

    explicit ListView(QWidget* parent = nullptr);

    // The entries the list shows.
    ListModel& items() const { return *model_; }

    // The selected entry's position, or 0 for none.
    int selectedItem() const;
    void select(int position);
    // The entry under a point in twips of the list's area, or 0 for none.
    int hitTest(double x, double y);
    void ensureItemVisible(int position);
    void setColumnWidthTwips(int column, int twips);

    // The list's own pointer: the arrow, or a custom image loaded from an icon file.
    void setListPointer(PointerShape pointer, const QCursor& custom = {});
    PointerShape listPointer() const { return listPointer_; }
    // Manual: the list never starts a drag-and-drop transfer of its own.
    void setAutomaticDrag(bool automatic) { setDragEnabled(automatic); }
    // Whether drops are handed to the list's drop events.
    void setAcceptsDrops(bool accept);
    // Whether a press on an entry and a move with the left button held ask for a drag of the
    // entry to another program (DragOut).
    void setDragsOut(bool dragsOut) { dragsOut_ = dragsOut; }
    // Carries the data to whatever program takes the drop; only copying is offered. Returns
    // when the drag ends.
    void dragOut(QMimeData* data);

  Q_SIGNALS:
    void ItemClick(int position);
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    // The handler may lower *effect to EffectNone to refuse the drop.
    void OLEDragOver(const DropData& data, int* effect);
    void OLEDragDrop(const DropData& data);
    // The context menu is asked for (right click, the Menu key, Shift+F10) for the entry at
    // position (0 for none, which a right click selects first), to be shown at globalPos.
    void ContextMenu(int position, const QPoint& globalPos);
    // An entry is being dragged out of the list.
    void DragOut(int position);

  protected:
    // Lays the new rows out at once, inside the model's batch, rather than at the event loop's
    // next turn: the model spaces its batches by what the last one cost, layout included.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    void acceptDrag(QDropEvent* e);
    ListModel* model_;
    PointerShape listPointer_ = PointerShape::Default;
    bool dragsOut_ = false;
    // Where a left press on an entry was, for a drag out; none once the drag started.
    std::optional<QPoint> dragOutFrom_;
};

// The Windows virtual key code of a Qt key (Delete is 46, Backspace 8, ...); 0 when unmapped.
int virtualKeyCode(int qtKey);
// The shift state of Windows mouse and key events: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// The button of Windows mouse events: 1 left, 2 right, 4 middle.
int mouseButtons(Qt::MouseButtons buttons);
