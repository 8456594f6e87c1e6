// Building the window's controls and arranging them: the birth panel on the left, the moment
// and the two lists in the centre taking every extra pixel, the docks around them, the menu bar
// on top.
#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/entry/arc_dial.h"
#include "app/entry/sign_markers.h"
#include "app/entry/start_from_choice.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/general_list_model.h"
#include "app/listing/level34_list_model.h"
#include "app/listing/list_actions.h"
#include "app/listing/period_list_view.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/shell/column_scroll_area.h"
#include "app/shell/form_tavrel.h"
#include "app/shell/window_icon.h"
#include "app/shell/window_size.h"
#include "app/timeline/timeline_widget.h"

namespace kalvero::app {

namespace {

// Creates the controls in groups, puts them into nested layouts, and then measures them to choose
// the window's first size. The Build methods share the control pointers of the window, and several
// use what an earlier one made, so BuildLayout's order matters: labels come before the controls
// they are tied to, and BuildColumns comes after everything it arranges. Qt parents own the
// widgets, so nothing is deleted by hand. The dial panel is the exception to the layouts, since
// its parts stand at fixed coordinates.
constexpr int kStartHeight = 600;
// Used for the handle and again in the start width, so that the two lists get exactly the widths
// measured for them.
constexpr int kSplitterWidth = 5;
constexpr int kListMinimumWidth = 120;
constexpr int kListMinimumHeight = 120;
constexpr int kCommandButtonHeight = 44;

// The widest rows each list can hold, for the width the lists start with.
const char* const kWidestGeneralRows[] = {
    "Sagittarius major and sub begin 12/30/-4712",
    "        Sagittarius sub begins 12/30/-4712",
};
// These rows are only measured, never shown. ListWidthFor takes the wider of them, so they have to
// follow the wording and indent of the real rows.
const char* const kWidestLevel34Rows[] = {
    "Sagittarius L3 begins 12/30/-4712, 10:54 am",
    "     Sagittarius L4 begins 12/30/-4712, 10:54 am",
};

// Returns the pointer with its own type, so a control can be made, named and stored in one
// expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
    return Named(new QLabel(QString::fromUtf8(text), parent), name);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text) {
    return Named(new QLineEdit(QString::fromUtf8(text), parent), name);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // Enter on a focused button presses it.
    button->setAutoDefault(true);
    return Named(button, name);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text) {
    return Named(new QRadioButton(QString::fromUtf8(text), parent), name);
}

// The list rows are set a little smaller and condensed where the font family has a condensed
// face, so that the lists need less width.
QFont ListFont(const QFont& base) {
    QFont font = base;
    // A font whose size is set in pixels reports -1 here and keeps its size. Otherwise half a
    // point comes off, so 9 becomes 8.5.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    font.setStretch(QFont::SemiCondensed);
    return font;
}

PeriodListView* MakeList(QWidget* parent, const char* name, PeriodRowsModel& rows) {
    auto* list = Named(new PeriodListView(rows, parent), name);
    list->setFont(ListFont(list->font()));
    // Every row keeps its whole text: a narrowed list scrolls sideways instead.
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setMinimumSize(kListMinimumWidth, kListMinimumHeight);
    InstallListActions(*list);
    return list;
}

// The width a list needs to show the widest of the given rows without scrolling sideways, also
// when a row is drawn bold (the periods in force are).
template <std::size_t N>
int ListWidthFor(const QListView& list, const char* const (&rows)[N]) {
    QFont bold = list.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const char* row : rows) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(row)));
    }
    constexpr int kItemPadding = 12;
    constexpr int kIconSpacing = 4;  // between a row's mark icon and its text
    return widest + kItemPadding + list.iconSize().width() + kIconSpacing + 2 * list.frameWidth() +
           list.verticalScrollBar()->sizeHint().width();
}

// A null entry becomes a stretch: Row({lblShort, nullptr, lblLong}) pushes the labels to the two
// ends. The row has no parent, so the caller must add it to another layout, which then owns it.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget == nullptr) {
            row->addStretch(1);
        } else {
            row->addWidget(widget);
        }
    }
    return row;
}

}  // namespace

void TFormTavrel::BuildLayout() {
    setWindowTitle(QStringLiteral("Kalvero 2.0.0.2"));
    setWindowIcon(KalveroIcon());
    hiddenControls_ = Named(new QWidget(this, Qt::Window), "HiddenControls");
    BuildLists();
    EditName = MakeEdit(this, "EditName", kDefaultName);
    lblName = MakeLabel(this, "lblName", "Name");
    BuildNotes();
    BuildBirthData();
    BuildDateStyle();
    BuildOptions();
    BuildDial();
    BuildCommands();
    BuildChartGroups();
    BuildColumns();
    PlacePeriodsInTime();
    BuildMenus();
    BuildDocks();

    // Size hints hold once every control has its style's fonts and margins.
    ensurePolished();
    for (QWidget* control : findChildren<QWidget*>()) {
        control->ensurePolished();
    }
    const int generalWidth = ListWidthFor(*ListBoxTavrel, kWidestGeneralRows);
    const int level34Width = ListWidthFor(*ListBoxLevel3, kWidestLevel34Rows);
    const QSize birth = findChild<QWidget*>(QStringLiteral("LeftArea"))->sizeHint();
    const QSize centre = centralWidget()->sizeHint();
    const QSize wanted(birth.width() + centre.width() - PanelLists->sizeHint().width() +
                           generalWidth + level34Width + kSplitterWidth,
                       std::max(birth.height() + menuBar_->sizeHint().height(), kStartHeight));
    const QScreen* shownOn = screen();
    resize(DefaultWindowSize(wanted, minimumSizeHint(),
                             shownOn != nullptr ? shownOn->availableGeometry().size() : wanted));
    SplitMain->setSizes({generalWidth, level34Width});
    EditDate->setFocus();
}

void TFormTavrel::BuildLists() {
    PanelLists = Named(new QFrame(this), "PanelLists");
    SplitMain = Named(new QSplitter(Qt::Horizontal, PanelLists), "SplitMain");
    SplitMain->setHandleWidth(kSplitterWidth);
    SplitMain->setChildrenCollapsible(false);
    ListBoxTavrel =
        MakeList(SplitMain, "ListBoxTavrel", *new GeneralListModel(*document_, SplitMain));

    auto* level3Pane = Named(new QWidget(SplitMain), "Level3Pane");
    lblLevel3Title = MakeLabel(level3Pane, "lblLevel3Title", "");
    lblLevel3Title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The title wraps rather than widening the list when the list is narrowed.
    lblLevel3Title->setWordWrap(true);
    ListBoxLevel3 =
        MakeList(level3Pane, "ListBoxLevel3", *new Level34ListModel(*document_, level3Pane));
    auto* level3Layout = new QVBoxLayout(level3Pane);
    level3Layout->setContentsMargins(0, 0, 0, 0);
    level3Layout->setSpacing(2);
    level3Layout->addWidget(lblLevel3Title);
    level3Layout->addWidget(ListBoxLevel3, 1);

    SplitMain->addWidget(ListBoxTavrel);
    SplitMain->addWidget(level3Pane);
    SplitMain->setStretchFactor(0, 1);
    SplitMain->setStretchFactor(1, 1);
    // Shown only while the fields no longer give the listing shown.
    listedForLine_ = MakeLabel(PanelLists, "lblListedFor", "");
    listedForLine_->setWordWrap(true);
    listedForLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    listedForLine_->setAccessibleName(QStringLiteral("Listed for"));
    listedForLine_->hide();
    auto* panelLayout = new QVBoxLayout(PanelLists);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    panelLayout->addWidget(listedForLine_);
    panelLayout->addWidget(SplitMain, 1);
}

void TFormTavrel::BuildNotes() {
    EditNotes = Named(new QPlainTextEdit(this), "EditNotes");
    lblNotes = MakeLabel(this, "lblNotes", "Notes");
    lblNotes->setBuddy(EditNotes);
    // Tab leaves the field as it leaves a one-line field; two lines show, more scroll.
    EditNotes->setTabChangesFocus(true);
    const QFontMetrics metrics(EditNotes->font());
    const QMargins margins = EditNotes->contentsMargins();
    EditNotes->setFixedHeight(2 * metrics.lineSpacing() + margins.top() + margins.bottom() +
                              2 * static_cast<int>(EditNotes->document()->documentMargin()) +
                              2 * EditNotes->frameWidth());
}

void TFormTavrel::BuildBirthData() {
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Enter Birth Data"), this), "GroupBox1");
    lblDate = MakeLabel(GroupBox1, "lblDate", "Date");
    lblTime = MakeLabel(GroupBox1, "lblTime", "Time");
    EditDate = MakeEdit(GroupBox1, "EditDate", "");
    EditTime = MakeEdit(GroupBox1, "EditTime", "");
    lblJD = MakeLabel(GroupBox1, "lblJD", "Julian Date");
    EditJD = MakeEdit(GroupBox1, "EditJD", "");
    btnShowJulian = MakeButton(GroupBox1, "btnShowJulian", "Show Julian");
    btnShowDate = MakeButton(GroupBox1, "btnShowDate", "Show Date");
    btnNow = MakeButton(GroupBox1, "btnNow", "Now");
    // Two buttons the window never shows, kept with the controls that are never shown.
    btnRestoreDefaults = MakeButton(hiddenControls_, "btnRestoreDefaults", "Restore Defaults");
    btnRestoreDefaults->hide();
    btnSaveSettings = MakeButton(hiddenControls_, "btnSaveSettings", "Save Settings");
    btnSaveSettings->hide();
    lblDate->setBuddy(EditDate);
    lblTime->setBuddy(EditTime);
    lblJD->setBuddy(EditJD);

    const QFontMetrics metrics(EditDate->font());
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("12/30/-4712 BC")) + 16;
    EditDate->setMinimumWidth(fieldWidth);
    EditTime->setMinimumWidth(fieldWidth);
    EditJD->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("-2457442.81512369")) + 16);

    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(lblDate, 0, 0);
    grid->addWidget(lblTime, 0, 1);
    grid->addWidget(EditDate, 1, 0);
    grid->addWidget(EditTime, 1, 1);
    grid->addWidget(btnShowDate, 1, 2);
    grid->addWidget(lblJD, 2, 0, 1, 2);
    grid->addWidget(EditJD, 3, 0, 1, 2);
    grid->addWidget(btnShowJulian, 3, 2);
    grid->addWidget(btnNow, 4, 0, 1, 3);
    btnNow->setMinimumHeight(30);
}

void TFormTavrel::BuildDateStyle() {
    gbDateStyle = Named(new QGroupBox(QStringLiteral("Date Style"), this), "gbDateStyle");
    rbEuropean = MakeRadio(gbDateStyle, "rbEuropean", "European");
    rbAmerican = MakeRadio(gbDateStyle, "rbAmerican", "American");
    rbScientific = MakeRadio(gbDateStyle, "rbScientific", "Scientific");
    rbAmerican->setChecked(true);
    auto* row = new QHBoxLayout(gbDateStyle);
    row->addWidget(rbEuropean);
    row->addWidget(rbAmerican);
    row->addWidget(rbScientific);
    row->addStretch(1);
}

// Makes the labels only. The switches and the dial they belong to come later, in BuildCommands and
// BuildDial.
void TFormTavrel::BuildOptions() {
    lblSignNameLength = MakeLabel(this, "lblSignNameLength", "Sign Name Length");
    lblLooseBond = MakeLabel(this, "lblLooseBond", "Loose Bond In Major");
    lblNever = MakeLabel(this, "lblNever", "Never");
    lblAlways = MakeLabel(this, "lblAlways", "Always");
    lblShort = MakeLabel(this, "lblShort", "Short");
    lblLong = MakeLabel(this, "lblLong", "Long");
    lblStart = MakeLabel(this, "lblStart", "Starting Sign");
}

void TFormTavrel::BuildDial() {
    PnlArcDial = Named(new QFrame(this), "PnlArcDial");
    PnlArcDial->setFixedSize(kDialPanelSide, kDialPanelSide);
    PnlArcDial->setAutoFillBackground(true);
    // The design label would lie beneath the dial, where nobody sees it; it is kept with the
    // controls that are never shown, so that a screen reader does not read it either.
    lblAries = MakeLabel(hiddenControls_, "lblAries", "lblAries");
    lblAries->setGeometry(55, 86, 120, 15);
    lblAries->setFont(QFont(QStringLiteral("AstroZT")));
    lblAries->hide();
    ArcDialZodiac = Named(new TArcDial(PnlArcDial), "ArcDialZodiac");
    ArcDialZodiac->setGeometry(40, 40, 120, 120);
    ArcDialZodiac->SetRotationAngle(180.0F);
    ImgCtrlAries = Named(MakeSignMarker(PnlArcDial, SignMarker::Aries), "ImgCtrlAries");
    ImgCtrlAries->setGeometry(0, 84, 32, 32);
    ImgCtrlCan = Named(MakeSignMarker(PnlArcDial, SignMarker::Cancer), "ImgCtrlCan");
    ImgCtrlCan->setGeometry(85, 168, 32, 32);
    ImgCtrlLib = Named(MakeSignMarker(PnlArcDial, SignMarker::Libra), "ImgCtrlLib");
    ImgCtrlLib->setGeometry(168, 84, 32, 32);
    ImgCtrlCap = Named(MakeSignMarker(PnlArcDial, SignMarker::Capricorn), "ImgCtrlCap");
    ImgCtrlCap->setGeometry(84, 0, 32, 32);
    // The other eight signs between them, so that every sector shows its glyph.
    const char* const otherMarkers[] = {nullptr,      "ImgCtrlTau", "ImgCtrlGem", nullptr,
                                        "ImgCtrlLeo", "ImgCtrlVir", nullptr,      "ImgCtrlSco",
                                        "ImgCtrlSag", nullptr,      "ImgCtrlAqu", "ImgCtrlPis"};
    for (int sign = 0; sign < 12; ++sign) {
        if (otherMarkers[sign] != nullptr) {
            Named(MakeSignMarker(PnlArcDial, sign), otherMarkers[sign]);
        }
    }
    ArcDialZodiac->raise();
    lblChosenSign = MakeLabel(this, "lblChosenSign", "Aries");
    lblChosenSign->setAlignment(Qt::AlignHCenter);
    lblStart->setBuddy(ArcDialZodiac);
}

void TFormTavrel::BuildCommands() {
    EditNumMajPeriods = MakeEdit(this, "EditNumMajPeriods", "12");
    lblPeriods = MakeLabel(this, "lblPeriods", "Number of Major Periods");
    lblPeriods->setBuddy(EditNumMajPeriods);
    EditNumMajPeriods->setMaximumWidth(
        EditNumMajPeriods->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    btnCalculateTavrel = MakeButton(this, "btnCalculateTavrel", "List Periods");
    btnClearList = MakeButton(this, "btnClearList", "Clear Lists");
    btnExit = MakeButton(this, "btnExit", "Exit");
    for (QPushButton* button : {btnCalculateTavrel, btnClearList, btnExit}) {
        button->setMinimumHeight(kCommandButtonHeight);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    SwitchSignLength = Named(new TSwitch(this), "SwitchSignLength");
    SwitchLooseBondMajor = Named(new TSwitch(this), "SwitchLooseBondMajor");
    lblSignNameLength->setBuddy(SwitchSignLength);
    lblLooseBond->setBuddy(SwitchLooseBondMajor);
    lblSign = MakeLabel(hiddenControls_, "lblSign", "lblSign");
    lblSign->hide();
}

QWidget* TFormTavrel::BuildBirthPanel() {
    // The birth and its place on the left, the choice of the starting sign, the listing's
    // options and the commands on the right: the panel fits a laptop's height.
    auto* birth = new QVBoxLayout;
    birth->setContentsMargins(0, 0, 0, 0);
    birth->addLayout(Row({lblName, EditName}));
    auto* notes = Row({lblNotes, EditNotes});
    notes->setAlignment(lblNotes, Qt::AlignTop);
    birth->addLayout(notes);
    birth->addWidget(GroupBox1);
    birth->addWidget(gbDateStyle);
    birth->addWidget(BirthPlace);
    birth->addStretch(1);

    auto* switches = new QGridLayout;
    switches->setContentsMargins(0, 0, 0, 0);
    switches->setVerticalSpacing(2);
    switches->addWidget(lblSignNameLength, 0, 0, 1, 2);
    switches->addWidget(SwitchSignLength, 1, 0, 1, 2);
    switches->addWidget(lblShort, 2, 0);
    switches->addWidget(lblLong, 2, 1, Qt::AlignRight);
    switches->addWidget(lblLooseBond, 0, 3, 1, 2);
    switches->addWidget(SwitchLooseBondMajor, 1, 3, 1, 2);
    switches->addWidget(lblNever, 2, 3);
    switches->addWidget(lblAlways, 2, 4, Qt::AlignRight);
    switches->setColumnMinimumWidth(2, 8);
    // The switches give up their preferred width before the panel widens the window.
    for (TSwitch* toggle : {SwitchSignLength, SwitchLooseBondMajor}) {
        toggle->setMinimumWidth(lblLooseBond->sizeHint().width());
    }

    auto* dial = new QVBoxLayout;
    dial->setSpacing(2);
    dial->addWidget(lblStart);
    dial->addWidget(PnlArcDial);
    dial->addWidget(lblChosenSign);
    auto* commands = new QVBoxLayout;
    commands->addWidget(btnCalculateTavrel);
    commands->addWidget(btnClearList);
    commands->addWidget(btnExit);
    auto* dialAndCommands = new QHBoxLayout;
    dialAndCommands->addLayout(dial);
    dialAndCommands->addLayout(commands, 1);

    leftColumn_ = new QVBoxLayout;
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->addWidget(StartFromGroup);
    leftColumn_->addWidget(ChartPanel);
    leftColumn_->addLayout(switches);
    leftColumn_->addLayout(Row({lblPeriods, EditNumMajPeriods}));
    leftColumn_->addLayout(dialAndCommands);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("LeftColumn"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(6, 4, 6, 4);
    auto* columns = new QHBoxLayout;
    columns->addLayout(birth);
    columns->addLayout(leftColumn_);
    outer->addLayout(columns);
    outer->addStretch(1);
    return panel;
}

void TFormTavrel::BuildColumns() {
    auto* leftArea = new TColumnScrollArea(BuildBirthPanel(), this);
    leftArea->setObjectName(QStringLiteral("LeftArea"));
    leftArea->setAccessibleName(QStringLiteral("Birth"));
    leftArea->setFocusPolicy(Qt::NoFocus);
    leftArea->setFrameShape(QFrame::NoFrame);

    rightArea_ = Named(new QSplitter(Qt::Vertical, this), "RightArea");
    rightArea_->setChildrenCollapsible(false);
    rightArea_->addWidget(PanelLists);
    rightArea_->setStretchFactor(0, 1);

    menuBar_ = menuBar();
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    auto* centre = Named(new QWidget(this), "CentreArea");
    centreColumn_ = new QVBoxLayout(centre);
    centreColumn_->setContentsMargins(0, 0, 6, 0);
    centreColumn_->setSpacing(2);
    centreColumn_->addWidget(rightArea_, 1);
    setCentralWidget(centre);

    // The birth panel is part of the window, not a view to close or move: a dock without a
    // title bar, so that it owns the left side from the menu bar to the bottom.
    auto* birthDock = Named(new QDockWidget(QStringLiteral("Birth"), this), "BirthDock");
    birthDock->setAccessibleName(QStringLiteral("Birth"));
    birthDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    birthDock->setTitleBarWidget(new QWidget(birthDock));
    birthDock->setWidget(leftArea);
    // Not offered in the docks' context menu either: nobody hides the birth by mistake.
    birthDock->toggleViewAction()->setVisible(false);
    addDockWidget(Qt::LeftDockWidgetArea, birthDock);
}

QDockWidget* TFormTavrel::AddDock(QWidget* view, const QString& objectName, const QString& title,
                                  Qt::DockWidgetArea area) {
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    dock->setAccessibleName(title);
    if (view != nullptr) {
        SetDockView(*dock, *view);
    }
    const QList<QDockWidget*> inArea = findChildren<QDockWidget*>();
    addDockWidget(area, dock);
    for (QDockWidget* other : inArea) {
        if (other != dock && dockWidgetArea(other) == area && !other->isFloating()) {
            tabifyDockWidget(other, dock);
            break;
        }
    }
    // The dock's own buttons say what they do, to the eye and to a screen reader.
    const auto describe = [&](const char* name, const QString& text) {
        if (auto* button = dock->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            button->setToolTip(text);
            button->setAccessibleName(text);
        }
    };
    describe("qt_dockwidget_floatbutton", QStringLiteral("Float or dock ") + title);
    describe("qt_dockwidget_closebutton", QStringLiteral("Close ") + title);
    QAction* toggle = dock->toggleViewAction();
    toggle->setObjectName(QStringLiteral("act") + objectName);
    viewMenu_->addAction(toggle);
    return dock;
}

void TFormTavrel::SetDockView(QDockWidget& dock, QWidget& view) {
    // The view scrolls when its dock is lower or narrower than it: a dock never takes the room
    // the moment and the lists need.
    auto* scroll = new QScrollArea(&dock);
    scroll->setObjectName(dock.objectName() + QStringLiteral("Scroll"));
    scroll->setAccessibleName(dock.accessibleName());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(&view);
    dock.setWidget(scroll);
}

void TFormTavrel::BuildDocks() {
    // The birth panel owns the left side from top to bottom; the docks below the lists take
    // the centre's width only.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setDockNestingEnabled(true);
    viewMenu_->addSeparator();
    timelineDock_ = AddDock(periodsInTime_->timeline(), QStringLiteral("TimelineDock"),
                            QStringLiteral("Timeline"), Qt::BottomDockWidgetArea);
    BuildChartView();
}

}  // namespace kalvero::app
