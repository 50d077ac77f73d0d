// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ErrorReport.h"
#include "app/MousePointer.h"
#include "app/PhraseBoxText.h"
#include "platform/CommonDialog.h"
#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/Services.h"
#include "platform/SkinFramework.h"
#include "platform/TextBox.h"
#include "search/SearchRun.h"
#include "search/SearchWindow.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;

// The program's one window. It owns both lists, the phrase box, the "Match Case" box, the
// buttons and the progress bar; each control event has a handler named after the control and
// the event. The handlers are thin: the work is done by the input list, search and results code
// on the lists' entries, and the search run reaches the window's controls through SearchWindow.
class Form1 : public QWidget, private SearchWindow {
    Q_OBJECT
  public:
    explicit Form1(Services& services, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: runs once before the window is first shown.
    void Form_Load();
    // Shows the window centred on the screen, or at the top left of the screen's free area where
    // it does not fit.
    void showCentered();

    // Controls, under their layout names.
    ListView* ListView1;
    ListView* ListView2;
    QGroupBox* Frame1;
    TextBox* Text1;
    QGroupBox* Frame2;
    QCheckBox* Check4;
    PushButton* PushButton1;
    PushButton* PushButton2;
    PushButton* PushButton3;
    PushButton* PushButton4;
    PushButton* PushButton5;
    PushButton* PushButton6;
    PushButton* PushButton7;
    PushButton* PushButton8;
    PushButton* PushButton9;
    PushButton* PushButton10;
    PushButton* PushButton11;
    PushButton* PushButton12;
    PushButton* PushButton13;
    PushButton* PushButton17;
    ProgressBar* ProgressBar1;
    CommonDialog CommonDialog1;
    SkinFramework SkinFramework1;

    PointerShape MousePointerValue() const { return pointer_.value(); }
    MousePointer& pointer() { return pointer_; }
    const QString& applicationTitle() const { return applicationTitle_; }
    Services& services() { return services_; }
    ErrorReport& errorReport() { return report_; }

    // The search run's state.
    bool StopRequested() const { return searchRun_->stopRequested(); }
    const QString& SavedStartCaption() const { return searchRun_->savedStartCaption(); }

    // Drag reordering of the input list: positions of the entries, 0 for none.
    bool DragActive = false;
    int DraggedEntry = 0;
    int HoveredEntry = 0;

  public Q_SLOTS:
    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void PushButton7_Click();
    void PushButton8_Click();
    void PushButton9_Click();
    void PushButton10_Click();
    void PushButton11_Click();
    void PushButton12_Click();
    void PushButton13_Click();
    void PushButton17_Click();

    void ListView1_ItemClick(int position);
    void ListView1_DblClick();
    void ListView1_KeyDown(int keyCode, int shift);
    void ListView1_MouseDown(int button, int shift, double x, double y);
    void ListView1_MouseUp(int button, int shift, double x, double y);
    void ListView1_MouseMove(int button, int shift, double x, double y);
    void ListView1_OLEDragOver(const DropData& data, int* effect);
    void ListView1_OLEDragDrop(const DropData& data);
    void ListView2_DblClick();
    void ListView2_KeyDown(int keyCode, int shift);
    // The lists' context menus (Open, Show in Folder, Copy Path, Remove) and the results list's
    // drag to other programs.
    void ListView1_ContextMenu(int position, const QPoint& globalPos);
    void ListView2_ContextMenu(int position, const QPoint& globalPos);
    void ListView2_DragOut(int position);

  protected:
    // Closing the window ends the process at once.
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildLayout();
    // Puts a control at its design place (twips, in its parent's area) scaled to the window's
    // size, and keeps that place for later sizes.
    void place(QWidget* w, int left, int top, int width, int height);
    void arrange(QWidget* w, const QRect& design);
    void connectEvents();
    void applySkin();
    void loadHandPointer();
    void maybeOpenMakerWebSite();
    void showEntryMenu(ListView* list, int position, const QPoint& globalPos,
                       const std::function<void()>& remove);
    void showLatestState();

    // What the search run uses of the window.
    QString startCaption() const override;
    void setStartCaption(const QString& caption) override;
    const QString& phrase() override;
    bool matchCase() const override;
    void setProgress(int percent) override;
    void setProgressText(const QString& text) override;
    void showProgressNow() override;
    void showHourglass(bool busy) override;
    void showMessage(const QString& text) override;

    Services& services_;
    // Every control's design place in twips of the window's area, frames before their controls.
    std::vector<std::pair<QWidget*, QRect>> design_;
    ErrorReport report_;
    MousePointer pointer_;
    QString applicationTitle_;
    std::unique_ptr<PhraseBoxText> phraseText_;
    std::unique_ptr<SearchRun> searchRun_;
    // The saves under way (one may start inside another's yield): no search run starts meanwhile.
    int savesUnderWay_ = 0;
    // Last, so that no box stands over the window once its controls are gone.
    BoxModality::Owner boxOwner_;
};
