// Building the window's controls: positions, sizes, texts and initial states.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>

#include "app/arc_dial.h"
#include "app/form_tavrel.h"
#include "app/list_actions.h"
#include "app/sign_markers.h"
#include "app/toggle_switch.h"

namespace kalvero::app {

namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
// Together with the list width and the splitter below this fixes the starting split: 445 - 220 - 5
// leaves 220 for the second list.
constexpr int kListsPanelWidth = 445;  // 444.88 logical pixels, rounded to whole pixels
constexpr int kGeneralListWidth = 220;
constexpr int kSplitterWidth = 5;
constexpr int kSplitterMinimum = 20;

// Names and positions a control and hands the same pointer back with its own type, so that
// creation and placing fit in one assignment. The position is relative to the control's parent,
// and no layout manager adjusts it later.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect area) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    return Place(label, name, area.x(), area.y(), area.width(), area.height());
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, QRect area) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    return Place(edit, name, area.x(), area.y(), area.width(), area.height());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, QRect area) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // In a dialog an auto-default button can be pressed by Enter typed in a field; here a button
    // acts only when it is used itself.
    button->setAutoDefault(false);
    return Place(button, name, area.x(), area.y(), area.width(), area.height());
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text, QRect area) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), parent);
    return Place(radio, name, area.x(), area.y(), area.width(), area.height());
}

// The lists are narrow: their rows are set a little smaller and condensed where the font
// family has a condensed face, so that a whole row fits the list's width.
QFont ListFont(const QFont& base) {
    QFont font = base;
    // A font sized in pixels reports a point size of -1 and keeps its size; one of 9 points
    // becomes 8.5.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QListWidget* MakeList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(ListFont(list->font()));
    // Promises the view that all rows are equally high, so it needn't measure each one in a long
    // list.
    list->setUniformItemSizes(true);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    // With collapsing switched off in BuildLists, this is the narrowest either list can be
    // dragged.
    list->setMinimumWidth(kSplitterMinimum);
    InstallListActions(*list);
    return list;
}

}  // namespace

// Creates the controls in a fixed order, which Qt also uses for the default tab order and for
// stacking: a later sibling lies above an earlier one. Moving a call can therefore change both.
void TFormTavrel::BuildLayout() {
    setWindowTitle(QStringLiteral("Kalvero 2.0.0.2"));
    // Has to precede BuildLists, which places its panel by the window's current width and height.
    resize(kClientWidth, kClientHeight);
    BuildLists();
    EditName = MakeEdit(this, "EditName", "Your Name Here", {58, 8, 287, 22});
    lblName = MakeLabel(this, "lblName", "Name", {8, 11, 47, 15});
    BuildBirthData();
    BuildDateStyle();
    BuildOptions();
    BuildDial();
    BuildCommands();
    // Comes last because EditDate exists only once BuildBirthData has run.
    EditDate->setFocus();
}

void TFormTavrel::BuildLists() {
    PanelLists = new QFrame(this);
    PanelLists->setObjectName(QStringLiteral("PanelLists"));
    SplitMain = new QSplitter(Qt::Horizontal, PanelLists);
    SplitMain->setObjectName(QStringLiteral("SplitMain"));
    SplitMain->setHandleWidth(kSplitterWidth);
    SplitMain->setChildrenCollapsible(false);
    ListBoxTavrel = MakeList(SplitMain, "ListBoxTavrel");
    ListBoxLevel3 = MakeList(SplitMain, "ListBoxLevel3");
    // Adding the lists explicitly fixes their order, the general list left and the level 3-4 list
    // right.
    SplitMain->addWidget(ListBoxTavrel);
    SplitMain->addWidget(ListBoxLevel3);
    // When the splitter is resized, the first list keeps its width and the second takes up the
    // difference.
    SplitMain->setStretchFactor(0, 0);
    SplitMain->setStretchFactor(1, 1);
    PlaceListsPanel();
    SplitMain->setSizes({kGeneralListWidth, kListsPanelWidth - kGeneralListWidth - kSplitterWidth});
}

// Keeps the panel at the right edge over the full height: in a window 800 wide it starts at 355,
// just past the birth data box, which ends at 353. It uses the current size, so it has to run
// again after a resize.
void TFormTavrel::PlaceListsPanel() {
    PanelLists->setGeometry(width() - kListsPanelWidth, 0, kListsPanelWidth, height());
    SplitMain->setGeometry(0, 0, kListsPanelWidth, height());
}

void TFormTavrel::BuildBirthData() {
    GroupBox1 = new QGroupBox(QStringLiteral("Enter Birth Data"), this);
    Place(GroupBox1, "GroupBox1", 7, 36, 346, 145);
    lblDate = MakeLabel(GroupBox1, "lblDate", "Date", {8, 24, 41, 15});
    lblTime = MakeLabel(GroupBox1, "lblTime", "Time", {124, 24, 49, 15});
    EditDate = MakeEdit(GroupBox1, "EditDate", "", {8, 44, 113, 22});
    EditTime = MakeEdit(GroupBox1, "EditTime", "", {124, 44, 114, 22});
    lblJD = MakeLabel(GroupBox1, "lblJD", "Julian Date", {8, 80, 113, 15});
    // The label's area reaches to 121 and the field starts at 80; created later, the field lies on
    // top.
    EditJD = MakeEdit(GroupBox1, "EditJD", "", {80, 76, 158, 22});
    btnShowJulian = MakeButton(GroupBox1, "btnShowJulian", "Show Julian", {240, 77, 100, 22});
    btnShowDate = MakeButton(GroupBox1, "btnShowDate", "Show Date", {240, 45, 100, 22});
    btnNow = MakeButton(GroupBox1, "btnNow", "Now", {8, 108, 332, 30});
    btnRestoreDefaults =
        MakeButton(GroupBox1, "btnRestoreDefaults", "Restore Defaults", {200, 104, 137, 22});
    // This button and btnSaveSettings overlap the area of btnNow and are stacked above it; shown,
    // they would cover part of it and take its clicks.
    btnRestoreDefaults->hide();
    btnSaveSettings = MakeButton(GroupBox1, "btnSaveSettings", "Save Settings", {72, 104, 121, 22});
    btnSaveSettings->hide();
}

void TFormTavrel::BuildDateStyle() {
    gbDateStyle = new QGroupBox(QStringLiteral("Date Style"), this);
    Place(gbDateStyle, "gbDateStyle", 7, 187, 154, 182);
    rbEuropean = MakeRadio(gbDateStyle, "rbEuropean", "European", {24, 37, 89, 19});
    rbAmerican = MakeRadio(gbDateStyle, "rbAmerican", "American", {24, 85, 89, 19});
    rbScientific = MakeRadio(gbDateStyle, "rbScientific", "Scientific", {24, 133, 89, 19});
    // Radio buttons with the same parent exclude one another, but none is checked at first, so the
    // starting style is chosen here.
    rbAmerican->setChecked(true);
}

void TFormTavrel::BuildOptions() {
    lblSignNameLength =
        MakeLabel(this, "lblSignNameLength", "Sign Name Length", {176, 192, 165, 15});
    lblLooseBond = MakeLabel(this, "lblLooseBond", "Loose Bond In Major", {176, 262, 173, 15});
    lblNever = MakeLabel(this, "lblNever", "Never", {176, 304, 49, 15});
    lblAlways = MakeLabel(this, "lblAlways", "Always", {304, 304, 46, 15});
    lblShort = MakeLabel(this, "lblShort", "Short", {176, 234, 49, 15});
    lblLong = MakeLabel(this, "lblLong", "Long", {314, 234, 39, 15});
    lblStart = MakeLabel(this, "lblStart", "Starting Sign", {9, 376, 184, 15});
    lblAries = MakeLabel(this, "lblAries", "lblAries", {64, 480, 120, 15});
    // Qt substitutes another family if this font isn't installed.
    lblAries->setFont(QFont(QStringLiteral("AstroZT")));
}

void TFormTavrel::BuildDial() {
    // Created after lblAries, whose place lies within this panel's area; with its background
    // filled, the panel covers that label.
    PnlArcDial = new QFrame(this);
    Place(PnlArcDial, "PnlArcDial", 9, 394, 200, 200);
    PnlArcDial->setAutoFillBackground(true);
    ArcDialZodiac = new TArcDial(PnlArcDial);
    // Centred in the panel: 40 + 120 + 40 = 200. The free border of 40 holds the markers, each 32
    // wide.
    Place(ArcDialZodiac, "ArcDialZodiac", 40, 40, 120, 120);
    ArcDialZodiac->SetRotationAngle(180.0F);
    ImgCtrlAries = MakeSignMarker(PnlArcDial, SignMarker::Aries);
    // Centred on the left edge, since 84 + 16 = 100 is half the panel; a marker placed at 168 ends
    // exactly at 200.
    Place(ImgCtrlAries, "ImgCtrlAries", 0, 84, 32, 32);
    ImgCtrlCan = MakeSignMarker(PnlArcDial, SignMarker::Cancer);
    Place(ImgCtrlCan, "ImgCtrlCan", 85, 168, 32, 32);
    ImgCtrlLib = MakeSignMarker(PnlArcDial, SignMarker::Libra);
    Place(ImgCtrlLib, "ImgCtrlLib", 168, 84, 32, 32);
    ImgCtrlCap = MakeSignMarker(PnlArcDial, SignMarker::Capricorn);
    Place(ImgCtrlCap, "ImgCtrlCap", 84, 0, 32, 32);
}

void TFormTavrel::BuildCommands() {
    // The listing takes this as text, so the starting value is a string as well.
    EditNumMajPeriods = MakeEdit(this, "EditNumMajPeriods", "12", {176, 348, 169, 22});
    lblPeriods = MakeLabel(this, "lblPeriods", "Number of Major Periods", {176, 331, 153, 15});
    btnCalculateTavrel =
        MakeButton(this, "btnCalculateTavrel", "List Periods", {216, 394, 129, 59});
    btnClearList = MakeButton(this, "btnClearList", "Clear Lists", {216, 469, 129, 56});
    btnExit = MakeButton(this, "btnExit", "Exit", {216, 540, 129, 54});
    // The thumb's ends match the labels beneath: left is "Short" and off, right is "Long" and on.
    // The switch below pairs with "Never" and "Always" in the same way.
    SwitchSignLength = new TSwitch(this);
    Place(SwitchSignLength, "SwitchSignLength", 176, 210, 169, 24);
    SwitchLooseBondMajor = new TSwitch(this);
    Place(SwitchLooseBondMajor, "SwitchLooseBondMajor", 176, 280, 169, 24);
    lblSign = MakeLabel(this, "lblSign", "lblSign", {176, 344, 80, 15});
    // Hidden but still needed: releasing the dial writes the sign's name into this label, and the
    // listing reads its starting sign from there.
    lblSign->hide();
}

}  // namespace kalvero::app
