// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form1.h"

#include "app/ApplicationIcon.h"
#include "app/ApplicationTitle.h"
#include "app/PictureFile.h"
#include "app/SampleFiles.h"
#include "app/ScaledPointer.h"
#include "app/WindowLayout.h"
#include "app/WindowPlacement.h"
#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int kListColumnWidth = 7000;

//: Tool tip of the input list. "| line" is the column header's right edge, dragged to widen it.
const char* const kInputListTip =
    QT_TRANSLATE_NOOP("Form1", "Drag and drop files here. Double-click item to remove it. Move "
                               "| line to right and out of window to reveal full names.");
//: Tool tip of the results list. "| line" is the column header's right edge, dragged to widen it.
const char* const kResultsListTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Double-click item to remove it. Move | line to right and out of window to reveal full names.");

// A cursor file keeps its hot spot in its first directory entry; other pictures point from
// their centre.
QPoint cursorHotSpot(const QByteArray& bytes) {
    auto le16 = [&](int at) {
        return static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    if (bytes.size() < 14 || le16(0) != 0 || le16(2) != 2)
        return {-1, -1};
    return {le16(10), le16(12)};
}

// The desktop's own font family, at the sizes the layout was drawn for.
QFont windowFont() {
    QFont f = QApplication::font();
    f.setPointSizeF(9);
    f.setBold(true);
    return f;
}

// A control given a background of its own gets the text colour that goes with it: the desktop's
// palette may be dark, and its text colour would then stand on our light background.
void setBackground(QWidget* w, const QColor& colour, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      CommonDialog1(services.dialogs), services_(services), report_(services.boxes),
      pointer_(*this), boxOwner_(services.modality, *this, [this] { showLatestState(); }) {
    buildLayout();
    phraseText_ = std::make_unique<PhraseBoxText>(*Text1);
    SearchWindow& window = *this;
    SearchAheadLimits ahead;
    ahead.judges = services_.searchThreads;
    if (!services_.searchHints)
        ahead.hinters = 0;
    searchRun_ = std::make_unique<SearchRun>(window, ListView1->items(), ListView2->items(),
                                             services_.loop, services_.codePage, ahead);
    connectEvents();
}

Form1::~Form1() = default;

void Form1::place(QWidget* w, int left, int top, int width, int height) {
    // A control inside a frame is placed in the frame's area; its design place is kept in the
    // window's area, so that the frame and its controls close up and stretch together.
    QRect design(left, top, width, height);
    for (const auto& [placed, rect] : design_)
        if (placed == w->parentWidget())
            design.translate(rect.topLeft());
    design_.emplace_back(w, design);
    arrange(w, design);
}

void Form1::arrange(QWidget* w, const QRect& design) {
    const WindowLayout layout(size());
    for (const auto& [frame, frameDesign] : design_)
        if (frame == w->parentWidget() && frame != this) {
            w->setGeometry(layout.placeInside(design, frameDesign));
            return;
        }
    w->setGeometry(layout.place(design));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Frames come before their controls, so each control sees its frame's new place.
    for (const auto& [w, design] : design_)
        arrange(w, design);
}

void Form1::buildLayout() {
    setMinimumSize(WindowLayout::minimumSize());
    resize(WindowLayout::defaultSize());
    setFont(windowFont());
    setBackground(this, Qt::white, Qt::black);
    setMouseTracking(true);

    auto button = [this](const QString& caption, int left, int top, int width) {
        auto* b = new PushButton(caption, this);
        place(b, left, top, width, 405);
        return b;
    };
    // A screen reader names each list by what it holds and reads its tip as its description.
    auto list = [this](const QString& name, const char* tip, int top) {
        auto* l = new ListView(this);
        l->setToolTip(tr(tip));
        l->setAccessibleName(name);
        l->setAccessibleDescription(l->toolTip());
        place(l, 120, top, 7800, 1815);
        return l;
    };

    ListView1 = list(tr("Files to search"), kInputListTip, 120);
    ListView1->setAcceptsDrops(true);
    PushButton7 = button(tr("Add Files To Search"), 120, 2020, 3840);
    PushButton3 = button(tr("Add All Files In Folder"), 4080, 2020, 3840);
    PushButton8 = button(tr("Load List Of Files From Text File"), 120, 2530, 3840);
    PushButton9 = button(tr("Clear List"), 4080, 2530, 3840);
    PushButton12 = button(tr("Help"), 120, 3040, 3840);
    PushButton13 = button(tr("Load Sample/Example Files"), 4080, 3040, 3840);
    PushButton5 = button(tr("Remove Filenames Containing X"), 120, 3550, 3840);
    PushButton10 = button(tr("Remove Filenames Not Cont. X"), 4080, 3550, 3840);

    Frame1 = new QGroupBox(QStringLiteral("Vantorel"), this);
    place(Frame1, 120, 4035, 7800, 1245);
    Text1 = new TextBox(Frame1);
    // Unnamed, a screen reader would name the box after its frame's caption, the program's name.
    Text1->setAccessibleName(tr("Phrase"));
    place(Text1, 240, 300, 7320, 780);
    Text1->setTabChangesFocus(true);

    Frame2 = new QGroupBox(tr("Match Option"), this);
    place(Frame2, 120, 5370, 7800, 700);
    Check4 = new QCheckBox(tr("Match Case"), Frame2);
    // A longer caption in another language widens the box, within its frame; the width is part
    // of its design place, so that a resized window keeps it.
    const int checkWidth =
        std::clamp(Check4->sizeHint().width() * TwipsPerPixel, 1335, 7800 - 2 * 240);
    place(Check4, 240, 300, checkWidth, 255);
    Check4->setChecked(true);

    PushButton1 = button(tr("Start Searching"), 120, 6190, 7800);
    ListView2 = list(tr("Files without the phrase"), kResultsListTip, 6705);
    ListView2->setDragsOut(true);
    PushButton2 = button(tr("Save Results As Text File"), 120, 8610, 3840);
    PushButton4 = button(tr("Copy Results To Clipboard"), 4080, 8610, 3840);
    PushButton17 = button(tr("Remove Results Containing X"), 120, 9120, 3840);
    PushButton11 = button(tr("Remove Results Not Cont. X"), 4080, 9120, 3840);
    PushButton6 = button(tr("Clear Results"), 120, 9630, 7800);
    // The layout was drawn for bold captions of 11.25 points; a wider font or a longer
    // translation takes a smaller size rather than a cut caption.
    fitCaptionsFont(findChildren<PushButton*>(Qt::FindDirectChildrenOnly), windowFont(), 11.25, 7);

    ProgressBar1 = new ProgressBar(this);
    ProgressBar1->setAccessibleName(tr("Search progress"));
    place(ProgressBar1, 120, 10140, 7800, 405);
    ProgressBar1->setBarText(tr("Progress Bar"));

    // Tab order by tab index.
    const QList<QWidget*> order{ListView1,   ListView2,    PushButton9,  PushButton1,  PushButton2,
                                PushButton6, PushButton17, PushButton11, Frame1,       Text1,
                                Frame2,      Check4,       PushButton4,  PushButton7,  PushButton3,
                                PushButton8, PushButton5,  PushButton10, PushButton12, PushButton13,
                                ProgressBar1};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);
}

void Form1::connectEvents() {
    const std::pair<PushButton*, void (Form1::*)()> clicks[] = {
        {PushButton1, &Form1::PushButton1_Click},   {PushButton2, &Form1::PushButton2_Click},
        {PushButton3, &Form1::PushButton3_Click},   {PushButton4, &Form1::PushButton4_Click},
        {PushButton5, &Form1::PushButton5_Click},   {PushButton6, &Form1::PushButton6_Click},
        {PushButton7, &Form1::PushButton7_Click},   {PushButton8, &Form1::PushButton8_Click},
        {PushButton9, &Form1::PushButton9_Click},   {PushButton10, &Form1::PushButton10_Click},
        {PushButton11, &Form1::PushButton11_Click}, {PushButton12, &Form1::PushButton12_Click},
        {PushButton13, &Form1::PushButton13_Click}, {PushButton17, &Form1::PushButton17_Click},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QPushButton::clicked, this, handler);
        connect(button, &PushButton::MouseMove, this, [this] { pointer_.overPushButton(); });
    }

    connect(ListView1, &ListView::ItemClick, this, &Form1::ListView1_ItemClick);
    connect(ListView1, &ListView::DblClick, this, &Form1::ListView1_DblClick);
    connect(ListView1, &ListView::KeyDown, this, &Form1::ListView1_KeyDown);
    connect(ListView1, &ListView::MouseDown, this, &Form1::ListView1_MouseDown);
    connect(ListView1, &ListView::MouseUp, this, &Form1::ListView1_MouseUp);
    connect(ListView1, &ListView::MouseMove, this, &Form1::ListView1_MouseMove);
    connect(ListView1, &ListView::OLEDragOver, this, &Form1::ListView1_OLEDragOver);
    connect(ListView1, &ListView::OLEDragDrop, this, &Form1::ListView1_OLEDragDrop);
    connect(ListView2, &ListView::DblClick, this, &Form1::ListView2_DblClick);
    connect(ListView2, &ListView::KeyDown, this, &Form1::ListView2_KeyDown);
    connect(ListView1, &ListView::ContextMenu, this, &Form1::ListView1_ContextMenu);
    connect(ListView2, &ListView::ContextMenu, this, &Form1::ListView2_ContextMenu);
    connect(ListView2, &ListView::DragOut, this, &Form1::ListView2_DragOut);
    connect(ListView2, &ListView::MouseMove, this, [this] { pointer_.overOtherControl(); });

    // The frames, the phrase box and the check box report mouse movement to the pointer rule.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       Text1->viewport(), static_cast<QWidget*>(Check4)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    ProgressBar1->setMouseTracking(true);
    ProgressBar1->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    // The progress bar reports no movement: the pointer keeps its last shape over it.
    if (watched == ProgressBar1)
        return true;
    pointer_.overOtherControl();
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    pointer_.overOtherControl();
    QWidget::mouseMoveEvent(event);
}

void Form1::showCentered() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Before the window is first shown the window manager's frame is not known; a usual
        // title bar and border stand in for it.
        QSize frame = frameGeometry().size() - size();
        if (frame.isEmpty())
            frame = QSize(2 * kUsualBorder, kUsualTitleBar + 2 * kUsualBorder);
        resize(fittedToScreen(size(), frame, available.size(), minimumSize()));
        move(placedOnScreen(QRect(frameGeometry().topLeft(), size() + frame), available).topLeft());
    }
    show();
}

void Form1::showLatestState() {
    // The progress bar and the lists show changes at most every few milliseconds; a box that
    // stands over the window must see them caught up, so that the user can tell which file it is
    // about.
    ProgressBar1->showPending();
    ListView1->items().flush();
    ListView2->items().flush();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    services_.desktop.exitProcess();
}

void Form1::applySkin() {
    // The skin's colours are light: under a dark or high-contrast palette they would stand
    // beside the desktop's colours, and the user chose those.
    if (!SkinFramework::suitsPalette(palette()))
        return;
    const QFileInfo skin(services_.programFolder + QStringLiteral("/x/o.cjs"));
    // Only an ordinary file counts: a hidden one is treated as absent.
    if (!skin.exists() || !skin.isFile() || skin.isHidden())
        return;
    const QColor buttonFace = palette().color(QPalette::Button);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    setBackground(this, buttonFace, buttonText);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(Check4)})
        setBackground(w, buttonFace, buttonText);
    SkinFramework1.LoadSkin(skin.filePath(), QString());
    SkinFramework1.applyOptions |= 1;
    SkinFramework1.options[5] = true;
    SkinFramework1.options[10] = true;
    SkinFramework1.ApplyWindow(this);
}

void Form1::loadHandPointer() {
    const PictureFile picture =
        readPictureFile(services_.programFolder + QStringLiteral("/HAND-M.CUR"));
    if (picture.image.isNull())
        throw PlatformError(PlatformError::InvalidPicture,
                            PlatformError::describe(PlatformError::InvalidPicture));
    const QPoint hotSpot = cursorHotSpot(picture.bytes);
    pointer_.setCustomImage(pointerAtRatio(picture.image, hotSpot, devicePixelRatioF()));
}

void Form1::maybeOpenMakerWebSite() {
    const int secondsSinceMidnight = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    services_.random.seed(static_cast<uint32_t>(secondsSinceMidnight));
    const int draw = static_cast<int>(services_.random.next() * 100) + 1;
    if (draw == 7)
        services_.shell.open(QUrl(QString::fromLatin1(MakerWebSite)));
}

void Form1::Form_Load() {
    Guard g(report_, formLocation("Form_Load"));
    g(100, [&] { applySkin(); });
    g(104, [&] {
        setWindowTitle(QStringLiteral("Vantorel"));
        setWindowIcon(applicationIcon());
        applicationTitle_ = applicationTitleOf(QString::fromLatin1(ProductName));
    });
    bool handFile = false;
    g(106, [&] { handFile = PathExists(services_.programFolder + QStringLiteral("/HAND-M.CUR")); });
    if (handFile)
        g(108, [&] { loadHandPointer(); });
    g(110, [&] { maybeOpenMakerWebSite(); });
    g(110, [&] {
        if (services_.settings.ReadSetting(SampleSnapshotKey, QString()).isEmpty())
            TakeSampleSnapshot(services_);
    });
    g(128, [&] { Text1->clear(); });
    g(130, [&] { ListView1->items().addColumnHeader(tr("File(s)")); });
    g(132, [&] { ListView1->setColumnWidthTwips(1, kListColumnWidth); });
    g(134, [&] { ListView2->items().addColumnHeader(tr("Results")); });
    g(136, [&] { ListView2->setColumnWidthTwips(1, kListColumnWidth); });
}

void Form1::PushButton12_Click() {
    Guard g(report_, formLocation("PushButton12_Click"));
    g(100, [&] {
        //: %1 is the maker's contact page, an address on the web.
        services_.boxes.messageBox(tr("Questions? Please contact Team Quillmark at %1")
                                       .arg(QString::fromLatin1(MakerContactPage)),
                                   MsgButtons::Ok, MsgIcon::None, applicationTitle_);
    });
}
