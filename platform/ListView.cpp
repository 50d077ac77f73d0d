// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ListView.h"

#include "platform/ReadableSelection.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {
double toTwips(qreal pixels) {
    return pixels * TwipsPerPixel;
}
} // namespace

int virtualKeyCode(int qtKey) {
    // Qt's codes for letters and digits are their ASCII codes, which the virtual key codes share,
    // so they pass unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers m) {
    // The bits add up: Ctrl with Shift gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int mouseButtons(Qt::MouseButtons b) {
    // A press or release passes the one button that changed, and a move passes the buttons held.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

ListView::ListView(QWidget* parent) : QTreeView(parent), model_(new ListModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing is elided: an entry shows as much as its column holds, and the model already cuts
    // absurdly long texts.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setDragEnabled(false);
    setAcceptDrops(false);
    setMouseTracking(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // A selected row must be readable whatever palette the desktop gives; a readable one is
    // left to follow the desktop.
    const QPalette readable = withReadableSelection(palette());
    if (readable != palette())
        setPalette(readable);
}

int ListView::selectedItem() const {
    // Single selection leaves at most one selected row; its 0-based row becomes a 1-based
    // position.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

void ListView::select(int position) {
    // Pending rows are shown first so an entry just appended can be selected: the model gives no
    // valid index for a row the view was not yet given.
    model_->flush();
    const QModelIndex index = model_->index(model_->checkedRow(position), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

int ListView::hitTest(double x, double y) {
    // Pending rows are shown first so a point over an entry just appended finds it; twips become
    // viewport pixels, truncated toward zero.
    model_->flush();
    const QModelIndex index =
        indexAt(QPoint(static_cast<int>(x / TwipsPerPixel), static_cast<int>(y / TwipsPerPixel)));
    return index.isValid() ? index.row() + 1 : 0;
}

void ListView::ensureItemVisible(int position) {
    model_->flush();
    scrollTo(model_->index(model_->checkedRow(position), 0), QAbstractItemView::EnsureVisible);
}

void ListView::setColumnWidthTwips(int column, int twips) {
    setColumnWidth(column - 1, twips / TwipsPerPixel);
}

void ListView::setListPointer(PointerShape pointer, const QCursor& custom) {
    listPointer_ = pointer;
    if (pointer == PointerShape::Custom)
        viewport()->setCursor(custom);
    else
        viewport()->setCursor(Qt::ArrowCursor);
}

void ListView::setAcceptsDrops(bool accept) {
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
    // No drop line is drawn between the rows while something is dragged over the list.
    setDropIndicatorShown(false);
}

void ListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QTreeView::rowsInserted(parent, start, end);
    // Laying out here puts the view's work inside the model's timed batch, so the next batch's
    // spacing covers it.
    executeDelayedItemsLayout();
}

void ListView::mousePressEvent(QMouseEvent* e) {
    // The base press runs first so the selection has moved before ItemClick; showing pending rows
    // lets the press hit an entry just appended.
    QTreeView::mousePressEvent(e);
    model_->flush();
    const QModelIndex index = indexAt(e->position().toPoint());
    // Each press forgets an earlier drag start; only a left press on an entry, with dragging out
    // on, records one.
    dragOutFrom_.reset();
    if (dragsOut_ && index.isValid() && e->button() == Qt::LeftButton)
        dragOutFrom_ = e->position().toPoint();
    if (index.isValid())
        Q_EMIT ItemClick(index.row() + 1);
    Q_EMIT MouseDown(mouseButtons(e->button()), shiftState(e->modifiers()),
                     toTwips(e->position().x()), toTwips(e->position().y()));
}

void ListView::mouseReleaseEvent(QMouseEvent* e) {
    QTreeView::mouseReleaseEvent(e);
    // A release ends any drag start, so a later move with the button held starts no drag.
    dragOutFrom_.reset();
    Q_EMIT MouseUp(mouseButtons(e->button()), shiftState(e->modifiers()),
                   toTwips(e->position().x()), toTwips(e->position().y()));
}

void ListView::mouseMoveEvent(QMouseEvent* e) {
    // With a button held the list's own drag-selection would fight the reordering.
    if (e->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(e);
    e->accept();
    // A drag starts once the pointer has gone the desktop's drag distance, counted as horizontal
    // plus vertical distance: 3 right and 2 down is 5. Clearing the start asks for DragOut only
    // once, and that move sends no MouseMove.
    if (dragOutFrom_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - *dragOutFrom_).manhattanLength() >=
            QApplication::startDragDistance()) {
        const QModelIndex index = indexAt(*dragOutFrom_);
        dragOutFrom_.reset();
        if (index.isValid())
            Q_EMIT DragOut(index.row() + 1);
        return;
    }
    Q_EMIT MouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()),
                     toTwips(e->position().x()), toTwips(e->position().y()));
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) {
    QTreeView::mouseDoubleClickEvent(e);
    // Sent after the press that began the double click has already sent ItemClick and MouseDown.
    Q_EMIT DblClick();
}

void ListView::keyPressEvent(QKeyEvent* e) {
    // Shift+F10 asks for the context menu as the Menu key does, as on every desktop.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        // A keyboard request with no position takes the keyboard branch of contextMenuEvent; the
        // key is not passed on to the view.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), e->modifiers());
        contextMenuEvent(&menu);
        return;
    }
    QTreeView::keyPressEvent(e);
    // The base handling runs first, so a navigation key has moved the selection before KeyDown;
    // unmapped keys send nothing.
    const int code = virtualKeyCode(e->key());
    if (code != 0)
        Q_EMIT KeyDown(code, shiftState(e->modifiers()));
}

void ListView::acceptDrag(QDropEvent* e) {
    const DropData data(e->mimeData());
    // The effect starts as Copy for files and None otherwise; any effect the handler leaves other
    // than None accepts the drag.
    int effect = data.GetFormat(DropData::FilesFormat) ? EffectCopy : EffectNone;
    Q_EMIT OLEDragOver(data, &effect);
    if (effect == EffectNone) {
        e->ignore();
        return;
    }
    // The list only reads the dropped paths: it never lets the source move or delete them.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void ListView::dragEnterEvent(QDragEnterEvent* e) {
    acceptDrag(e);
}

void ListView::dragMoveEvent(QDragMoveEvent* e) {
    acceptDrag(e);
}

void ListView::dropEvent(QDropEvent* e) {
    const DropData data(e->mimeData());
    // The drop itself is taken for files only, whatever the handler said while the drag was over
    // the list.
    if (!data.GetFormat(DropData::FilesFormat)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    Q_EMIT OLEDragDrop(data);
}

void ListView::contextMenuEvent(QContextMenuEvent* e) {
    model_->flush();
    e->accept();
    if (e->reason() == QContextMenuEvent::Mouse) {
        // A right click acts on the entry under the pointer, which it selects first.
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(e->globalPos()));
        // A right click with no entry under the pointer asks for no menu.
        if (!index.isValid())
            return;
        select(index.row() + 1);
        Q_EMIT ContextMenu(index.row() + 1, e->globalPos());
        return;
    }
    // From the keyboard: the selected entry, the menu at its lower left.
    const int position = selectedItem();
    if (position == 0)
        return;
    // Clipping to the viewport makes a row scrolled out of sight empty, and the menu then opens at
    // the viewport's centre.
    const QRect row = visualRect(model_->index(position - 1, 0)) & viewport()->rect();
    const QPoint at = row.isEmpty() ? viewport()->rect().center() : row.bottomLeft();
    Q_EMIT ContextMenu(position, viewport()->mapToGlobal(at));
}

void ListView::dragOut(QMimeData* data) {
    // The drag is the list's child; exec runs its own loop until the drop or cancel, with copying
    // as the only and default action.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}
