#pragma once

#include "platform/DropData.h"
#include "platform/ListModel.h"

#include <QTreeView>

// A report-view list with one text per row, addressed from 1, over a model that holds the
// texts. Mouse coordinates and widths are in twips (15 to a pixel).
class ListView : public QTreeView {
    Q_OBJECT
  public:
    static constexpr int TwipsPerPixel = 15;
    // Pointer values of the list's own pointer.
    static constexpr int PointerArrow = 1;
    static constexpr int PointerCustom = 99;
    // Drop effects.
    static constexpr int EffectNone = 0;
    static constexpr int EffectCopy = 1;
    static constexpr int EffectMove = 2;

    explicit ListView(QWidget* parent = nullptr);

    ListModel& model() const { return *model_; }

    void addItem(const QString& text) { model_->append(text); }
    void addItems(QStringList texts) { model_->append(std::move(texts)); }
    int itemCount() const { return static_cast<int>(model_->size()); }
    // Positions count from 1; a position outside the list fails with a platform error.
    QString itemText(int position) const;
    void setItemText(int position, const QString& text);
    QString subItemText(int position, int subItem) const;
    void setSubItemText(int position, int subItem, const QString& text);
    void removeItem(int position);
    // Removes the items at the given ascending positions (counted from 1) in one pass.
    void removeItems(const std::vector<int>& ascendingPositions);
    void clearItems() { model_->clear(); }
    // The selected item's position, or 0 for none.
    int selectedItem() const;
    void select(int position);
    // The item under a point in twips of the list's area, or 0 for none.
    int hitTest(double x, double y);
    void ensureItemVisible(int position);

    void addColumnHeader(const QString& caption) { model_->addHeader(caption); }
    int columnHeaderCount() const { return static_cast<int>(model_->headerCount()); }
    QString columnHeaderCaption(int column) const;
    void setColumnHeaderCaption(int column, const QString& caption);
    void setColumnWidthTwips(int column, int twips);

    // The list's own pointer: the arrow, or a custom image loaded from an icon file.
    void setListPointer(int pointer, const QCursor& custom = {});
    int listPointer() const { return listPointer_; }
    // Manual: the list never starts a drag-and-drop transfer of its own.
    void setAutomaticDrag(bool automatic) { setDragEnabled(automatic); }
    // Whether drops are handed to the list's drop events.
    void setAcceptsDrops(bool accept);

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

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    int checkedRow(int position) const;
    void acceptDrag(QDropEvent* e);
    ListModel* model_;
    int listPointer_ = 0;
};

// The Windows virtual key code of a Qt key (Delete is 46, Backspace 8, ...); 0 when unmapped.
int virtualKeyCode(int qtKey);
// The shift state of Windows mouse and key events: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// The button of Windows mouse events: 1 left, 2 right, 4 middle.
int mouseButtons(Qt::MouseButtons buttons);
