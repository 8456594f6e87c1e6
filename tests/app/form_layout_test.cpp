// The window as built and shown: every control with its text and state, the start-up values,
// and the layout at its smallest, at its start and when enlarged.
#include <QAbstractButton>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/shell/window_size.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::PutBirthPlaceInNewYork;
using kalvero::app::testing::RowIndex;
using kalvero::app::testing::RowText;
using kalvero::app::testing::Serial;
using kalvero::app::testing::TypeInto;

namespace {

// The text a control shows, whatever its kind.
QString ControlText(const QWidget* control) {
    // The kinds are tried in turn, and anything else (a panel, a dial, a list) gives a null
    // string. QString treats null and empty as equal, so such a control matches a table row whose
    // text is "".
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        return box->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// A dock stacked as a tab behind another is laid out of the window's sight until its tab is
// chosen.
bool InADockTabbedAway(const QWidget* widget, const QWidget* window) {
    // Climbs from the widget itself to the window. The first dock met decides the answer, and a
    // widget outside any dock ends the loop at the window and counts as in sight.
    for (const QWidget* up = widget; up != nullptr && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QDockWidget*>(up) != nullptr) {
            // Qt moves the docks behind the chosen tab outside the window's rectangle without
            // hiding them, so their position tells them apart and isHidden would not.
            return !window->rect().intersects(QRect(up->mapTo(window, QPoint()), up->size()));
        }
    }
    return false;
}

// The controls a user sees and works with, each a whole (the dial panel stands for its dial and
// markers, a list for its viewport and scroll bars).
QList<QWidget*> VisibleControls(kalvero::app::TFormTavrel& form) {
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // Without this, controls behind another tab would be reported as sticking out of the
        // window, since their dock is parked beyond its edge.
        if (InADockTabbedAway(widget, &form)) {
            continue;
        }
        // The dial panel is an ordinary frame, which no class test would single out, so it is
        // matched by identity.
        const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QListView*>(widget) ||
                             widget == form.findChild<QFrame*>(QStringLiteral("PnlArcDial"));
        // Parts of a larger control are recognised by their direct parent: markers on the dial
        // panel, the inner widgets of a scroll area or list, and the extension button of a menu
        // bar. Controls in the left column still count, because the scroll area's viewport and the
        // column lie between them and the scroll area.
        const bool inside =
            widget->parentWidget() == form.findChild<QFrame*>(QStringLiteral("PnlArcDial")) ||
            qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) ||
            qobject_cast<QListView*>(widget->parentWidget()) ||
            qobject_cast<QMenuBar*>(widget->parentWidget()) ||
            qobject_cast<QScrollBar*>(widget) != nullptr;
        // isVisibleTo looks at the hidden flags between widget and form, so being scrolled out of
        // sight does not drop a control. The window() test leaves out floating docks and whatever
        // sits in a separate top-level holder.
        if (control && !inside && widget->isVisibleTo(&form) && widget->window() == &form) {
            controls.append(widget);
        }
    }
    return controls;
}

// mapTo needs the window to be an ancestor of the widget, so this suits only widgets that live
// inside that window.
QRect InWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A widget's area in the coordinates of the scrolled column or list panel that holds it, so
// that a control scrolled out of sight still counts where it lies.
QRect InContent(const QWidget* widget, const kalvero::app::TFormTavrel& form) {
    // Column coordinates do not change with the scroll position. Two controls therefore compare
    // the same whether or not the column is scrolled.
    const auto* column = form.findChild<QWidget*>(QStringLiteral("LeftColumn"));
    if (column->isAncestorOf(widget)) {
        return QRect(widget->mapTo(column, QPoint(0, 0)), widget->size());
    }
    // Column and window coordinates have different origins, so the shift keeps the two groups from
    // meeting by accident. A column control at x = 10 stays at 10, while a list at window x = 10
    // becomes 100010. Overlaps within each group are still found.
    return QRect(widget->mapTo(&form, QPoint(0, 0)) + QPoint(100000, 0), widget->size());
}

// Sets the birth place before casting, then lets pending events run so that the docks opened by
// the chart have their final geometry. Callers check window.errors() themselves.
void CastNewYorkChart(OpenWindow& window) {
    PutBirthPlaceInNewYork(window);
    QTest::mouseClick(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart, Qt::LeftButton);
    QApplication::processEvents();
}

// Gives null when the form has no dock of that object name, which is why the View menu test checks
// the pointer before using it.
QDockWidget* Dock(kalvero::app::TFormTavrel& form, const char* name) {
    return form.findChild<QDockWidget*>(QString::fromLatin1(name));
}

}  // namespace

// QtTest runs every private slot as a test and calls the slot of the same name ending in _data
// first, running the test once for each row. Tests that need a window build their own OpenWindow,
// so no state passes from one row or test to the next.
class FormLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlIsBuiltWithItsTextAndState_data();
    void everyControlIsBuiltWithItsTextAndState();
    void windowStartsWithCaptionFocusAndAFittingSize();
    void startUpFillsDateTimeAndJulianDay();
    void showStepPointsTheDialAtAries();
    void buttonsAndSwitchesStartAsLaidOut();
    void windowTellsItsMinimumSize();
    void noControlOverlapsAnotherOrIsCutOff_data();
    void noControlOverlapsAnotherOrIsCutOff();
    void extraRoomGoesToTheLists();
    void aLaptopShowsTheBirthTheListsAndTheMomentWithoutScrolling_data();
    void aLaptopShowsTheBirthTheListsAndTheMomentWithoutScrolling();
    void theViewMenuListsTheDocks();
    void theLinesAboveTheListsKeepTheirHeight_data();
    void theLinesAboveTheListsKeepTheirHeight();
    void docksRearrangedAreRestoredAfterARestart_data();
    void docksRearrangedAreRestoredAfterARestart();
    void listBoundaryCanBeDragged();
    void everyRowOfALongListingCanBeSeen_data();
    void everyRowOfALongListingCanBeSeen();
    void openingSizeFitsTheScreen_data();
    void openingSizeFitsTheScreen();
    void otherPartsCanBeAddedToTheColumnsAndMenus();
    void choicesAreRememberedBetweenRuns();
    void restoreDefaultsIsEnabledOnlyWithAnOptionsFile_data();
    void restoreDefaultsIsEnabledOnlyWithAnOptionsFile();
};

// One row for each control. An empty container means that the parent is not checked, as for
// controls whose place in the layout is free to change.
void FormLayoutTest::everyControlIsBuiltWithItsTextAndState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");

    // The control's name doubles as the row's name, so a failure names the control, and a single
    // one can be run from the command line. Names must be unique in the table for that to stay
    // clear.
    const auto row = [](const char* control, const char* container, const char* text,
                        bool hidden = false) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(container)
                               << QString::fromLatin1(text) << hidden;
    };
    row("EditName", "", "Your Name Here");
    row("lblName", "", "Name");
    row("GroupBox1", "", "Enter Birth Data");
    row("lblDate", "GroupBox1", "Date");
    row("lblTime", "GroupBox1", "Time");
    row("EditDate", "GroupBox1", "2/24/2016");
    row("EditTime", "GroupBox1", "7:33:46 AM");
    row("lblJD", "GroupBox1", "Julian Date");
    // This is the Julian date of the two rows above. Julian days begin at noon, so midnight on
    // 2/24/2016 is 2457442.5. 7:33:46 is 27226 seconds, and 27226 / 86400 = 0.31511574, which
    // gives 2457442.81511574.
    row("EditJD", "GroupBox1", "2457442.81511574");
    row("btnShowJulian", "GroupBox1", "Show Julian");
    row("btnShowDate", "GroupBox1", "Show Date");
    row("btnNow", "GroupBox1", "Now");
    // Rows marked hidden also expect the control to be outside the window, under HiddenControls,
    // so moving one into the visible layout fails this table.
    row("btnRestoreDefaults", "HiddenControls", "Restore Defaults", true);
    row("btnSaveSettings", "HiddenControls", "Save Settings", true);
    row("gbDateStyle", "", "Date Style");
    row("rbEuropean", "gbDateStyle", "European");
    row("rbAmerican", "gbDateStyle", "American");
    row("rbScientific", "gbDateStyle", "Scientific");
    row("lblSignNameLength", "", "Sign Name Length");
    row("lblLooseBond", "", "Loose Bond In Major");
    row("lblNever", "", "Never");
    row("lblAlways", "", "Always");
    row("lblShort", "", "Short");
    row("lblLong", "", "Long");
    row("lblStart", "", "Starting Sign");
    row("PnlArcDial", "", "");
    row("ArcDialZodiac", "PnlArcDial", "");
    row("ImgCtrlAries", "PnlArcDial", "");
    row("ImgCtrlCan", "PnlArcDial", "");
    row("ImgCtrlLib", "PnlArcDial", "");
    row("ImgCtrlCap", "PnlArcDial", "");
    row("EditNumMajPeriods", "", "12");
    row("lblPeriods", "", "Number of Major Periods");
    row("btnCalculateTavrel", "", "List Periods");
    row("btnClearList", "", "Clear Lists");
    row("btnExit", "", "Exit");
    row("SwitchSignLength", "", "");
    row("SwitchLooseBondMajor", "", "");
    row("PanelLists", "", "");
    row("ListBoxTavrel", "SplitMain", "");
    row("ListBoxLevel3", "", "");
    // The text is "Aries" because showing the window writes it. Before that the label still reads
    // "lblSign", as the test of the show step checks.
    row("lblSign", "HiddenControls", "Aries", true);
    row("lblAries", "HiddenControls", "lblAries", true);
}

void FormLayoutTest::everyControlIsBuiltWithItsTextAndState() {
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    OpenWindow window;

    const auto* widget = window->findChild<QWidget*>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    if (!container.isEmpty()) {
        // Only the direct parent is compared, so putting a further panel between a control and its
        // group breaks the row. A container that does not exist gives null and fails as well.
        QCOMPARE(widget->parent(), window->findChild<QObject*>(container));
    }
    // A control never shown is kept off the window (and so out of its accessibility tree).
    QCOMPARE(widget->window() == &window.form(), !hidden);
    QCOMPARE(ControlText(widget), text);
    // isHidden asks about the control's own state. A control scrolled out of view is therefore
    // still expected to be not hidden.
    QCOMPARE(widget->isHidden(), hidden);
}

void FormLayoutTest::windowStartsWithCaptionFocusAndAFittingSize() {
    OpenWindow window;

    QCOMPARE(window->windowTitle(), QStringLiteral("Kalvero 2.0.0.2"));
    QVERIFY(!window->windowIcon().isNull());
    // The size is taken in device-independent units, since on a screen at scale 2 the pixmap may
    // hold 96 x 96 pixels. QIcon does not enlarge its pixmaps, so an icon with only small images
    // would fall short of 48.
    QCOMPARE(window->windowIcon().pixmap(48).deviceIndependentSize(), QSizeF(48, 48));
    // A window's focusWidget remembers which child holds its focus even while the window is not
    // active, so the check does not depend on the test window being in front.
    QCOMPARE(window->focusWidget(), window.find<QLineEdit>("EditDate"));
    QVERIFY(window.find<QLabel>("lblSign")->isHidden());
    QCOMPARE(window.find<QSplitter>("SplitMain")->handleWidth(), 5);
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(window->width() <= screen.width() && window->height() <= screen.height());
}

// An afternoon time covers the 12-hour form: hour 18 becomes 6 PM with no leading zero, while
// minutes and seconds keep two digits.
void FormLayoutTest::startUpFillsDateTimeAndJulianDay() {
    OpenWindow window(Serial(2023, 11, 5, 18, 4, 9));

    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("11/5/2023"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("6:04:09 PM"));
    // 5 November 2023 at midnight is Julian day 2460253.5; 18:04:09 adds 65049 seconds.
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), QStringLiteral("2460254.25288194"));
    QCOMPARE(window.errors(), QStringList());
}

void FormLayoutTest::showStepPointsTheDialAtAries() {
    // With false as second argument the window is built but not yet shown, which leaves room to
    // change the dial before the show step runs.
    OpenWindow window(Serial(2016, 2, 24, 7, 33, 46), false);
    // The dial is moved off zero on purpose: if it stayed at 0, the check after show() could not
    // tell a reset from a value that was left alone. The label must not follow the dial yet.
    window.find<kalvero::app::TArcDial>("ArcDialZodiac")->SetValue(90.0F);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("lblSign"));

    // Showing must both turn the dial back to 0 and write the sign's name to the label. The two
    // checks below cover one effect each.
    window->show();

    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), 0.0F);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Aries"));
}

void FormLayoutTest::buttonsAndSwitchesStartAsLaidOut() {
    OpenWindow window;

    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    // Both lists start empty, so there is nothing to clear.
    QVERIFY(!window.find<QPushButton>("btnClearList")->isEnabled());
    // No OptionsFile.txt lies in the test's working directory.
    QVERIFY(!window.find<QPushButton>("btnRestoreDefaults")->isEnabled());
    QVERIFY(window.find<QRadioButton>("rbAmerican")->isChecked());
    QVERIFY(!window.find<QRadioButton>("rbEuropean")->isChecked());
    QVERIFY(!window.find<QRadioButton>("rbScientific")->isChecked());
    QVERIFY(!window.find<kalvero::app::TSwitch>("SwitchSignLength")->IsChecked());
    QVERIFY(!window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor")->IsChecked());
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 0);
}

void FormLayoutTest::windowTellsItsMinimumSize() {
    OpenWindow window;

    const QSize minimum = window->minimumSize();
    // These are loose lower bounds. They catch a minimum that was never set, which would be 0 x 0,
    // without tying the test to fonts or styles.
    QVERIFY(minimum.width() > 300 && minimum.height() > 200);
    // The native window must carry the same minimum, as that is what the window system goes by
    // when a user drags the border.
    QCOMPARE(window->windowHandle()->minimumSize(), minimum);
    // 200 x 150 lies below the bounds checked above in both directions, so the window must stop at
    // exactly its minimum.
    window->resize(200, 150);
    QCOMPARE(window->size(), minimum);
}

// QSize() is invalid and leaves the window at its opening size. QSize(0, 0) is valid, so it is
// applied, and Qt raises it to the minimum size. The two rows are not interchangeable.
void FormLayoutTest::noControlOverlapsAnotherOrIsCutOff_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("chart");
    QTest::newRow("smallest") << QSize(0, 0) << false;
    QTest::newRow("700 x 520, once drawn over") << QSize(700, 520) << false;
    QTest::newRow("as opened") << QSize() << false;
    QTest::newRow("1024 x 700, a small laptop") << QSize(1024, 700) << false;
    QTest::newRow("1366 x 768, a laptop") << QSize(1366, 768) << false;
    QTest::newRow("1600 x 1000") << QSize(1600, 1000) << false;
    // A cast chart shows its docks beneath the lists.
    QTest::newRow("1024 x 700 with a chart") << QSize(1024, 700) << true;
    QTest::newRow("1366 x 768 with a chart") << QSize(1366, 768) << true;
}

void FormLayoutTest::noControlOverlapsAnotherOrIsCutOff() {
    QFETCH(QSize, size);
    QFETCH(bool, chart);
    OpenWindow window;
    // The chart is cast before the resize, so the docks it opens have to fit themselves into the
    // requested size too.
    if (chart) {
        CastNewYorkChart(window);
        QCOMPARE(window.errors(), QStringList());
    }
    if (size.isValid()) {
        window->resize(size);
    }
    // Layouts run on posted events. Without this the geometry read below could still be that of
    // the old size.
    QApplication::processEvents();

    const QList<QWidget*> controls = VisibleControls(window.form());
    // Guards the loops below, which would pass without checking anything if VisibleControls
    // returned an empty list.
    QVERIFY(controls.size() > 30);
    const auto* leftArea = window->findChild<QScrollArea*>(QStringLiteral("LeftArea"));
    const QRect leftView = InWindow(leftArea->viewport(), &window.form());
    for (QWidget* control : controls) {
        const QRect area = InContent(control, window.form());
        QVERIFY2(!area.isEmpty(), qPrintable(control->objectName()));
        // Nothing sticks out of the window or, in the left column, out of its width.
        const QRect shown = InWindow(control, &window.form());
        // QRect::right() is left + width - 1, so the last column of a window 700 wide is 699 and
        // the comparison with the width is strict.
        QVERIFY2(shown.left() >= 0 && shown.right() < window->width(),
                 qPrintable(control->objectName()));
        // Left-column controls are held to the width of the viewport only, because the column may
        // scroll up and down. All others must fit the window's height as well.
        if (leftArea->isAncestorOf(control)) {
            QVERIFY2(shown.left() >= leftView.left() && shown.right() <= leftView.right(),
                     qPrintable(control->objectName()));
        } else {
            QVERIFY2(shown.top() >= 0 && shown.bottom() < window->height(),
                     qPrintable(control->objectName()));
        }
        // A control's text fits it.
        if (const auto* button = qobject_cast<QPushButton*>(control)) {
            // The style's minimum size hint already includes the button's text and frame, so a
            // narrower button would cut its caption.
            QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                     qPrintable(control->objectName()));
        }
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                     qPrintable(control->objectName()));
        }
        // Each pair is compared in both directions, which costs little here. Ancestors are skipped
        // because a container always covers what it holds.
        for (QWidget* other : controls) {
            if (other != control && !control->isAncestorOf(other) &&
                !other->isAncestorOf(control)) {
                // Controls that merely touch do not intersect: one covering x = 0 to 9 is clear of
                // a neighbour that starts at 10.
                QVERIFY2(!area.intersects(InContent(other, window.form())),
                         qPrintable(control->objectName() + " / " + other->objectName()));
            }
        }
    }
    // What the column holds can all be scrolled into view.
    const auto* column = leftArea->widget();
    // A scroll bar's maximum is the content height less the view height. With a column of 900 in a
    // view of 600 it must reach 300, as 300 + 600 = 900. Anything less would leave the bottom out
    // of reach.
    QVERIFY(leftArea->verticalScrollBar()->maximum() + leftView.height() >= column->height());
}

void FormLayoutTest::extraRoomGoesToTheLists() {
    OpenWindow window;
    const QSize before = window.find<QFrame>("PanelLists")->size();
    const QRect buttonBefore = window.find<QPushButton>("btnCalculateTavrel")->geometry();

    window->resize(window->width() + 400, window->height() + 300);
    QApplication::processEvents();

    // The panel must take the whole gain in both directions, so any layout that gives the left
    // column or a line above the lists part of the extra room fails here.
    QCOMPARE(window.find<QFrame>("PanelLists")->size(), before + QSize(400, 300));
    QCOMPARE(window.find<QPushButton>("btnCalculateTavrel")->geometry().width(),
             buttonBefore.width());
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->width() > 300);
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->width() > 300);
}

void FormLayoutTest::aLaptopShowsTheBirthTheListsAndTheMomentWithoutScrolling_data() {
    QTest::addColumn<bool>("chart");
    QTest::newRow("as started") << false;
    QTest::newRow("with a chart cast") << true;
}

void FormLayoutTest::aLaptopShowsTheBirthTheListsAndTheMomentWithoutScrolling() {
    QFETCH(bool, chart);
    OpenWindow window;
    if (chart) {
        CastNewYorkChart(window);
        QCOMPARE(window.errors(), QStringList());
    }
    window->resize(1366, 768);
    QApplication::processEvents();
    // Shows that the window accepted the size. A minimum above 1366 x 768, perhaps after casting a
    // chart, would otherwise leave the later checks measuring a larger window.
    QCOMPARE(window->size(), QSize(1366, 768));

    // The whole birth panel is in sight: it has nothing to scroll.
    const auto* leftArea = window->findChild<QScrollArea*>(QStringLiteral("LeftArea"));
    QCOMPARE(leftArea->verticalScrollBar()->maximum(), 0);
    // Having nothing to scroll is not enough, as a column could also be squeezed. The view must be
    // at least as high as the column's own minimum.
    QVERIFY(leftArea->viewport()->height() >= leftArea->widget()->minimumSizeHint().height());
    const QRect shown = window->rect();
    for (const char* name :
         {"LeftArea", "EditName", "EditDate", "EditTime", "gbBirthPlace", "gbStartFrom",
          "PnlArcDial", "EditNumMajPeriods", "SwitchSignLength", "SwitchLooseBondMajor",
          "btnCalculateTavrel", "btnClearList", "btnExit", "gbMoment", "lblNowStatus",
          "ListBoxTavrel", "ListBoxLevel3"}) {
        const auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        // isVisible needs every ancestor to be shown too. The null test comes first, so a missing
        // name fails with that name instead of crashing.
        QVERIFY2(widget != nullptr && widget->isVisible(), name);
        QVERIFY2(shown.contains(InWindow(widget, &window.form())), name);
    }
    // The lists have the height of many rows, not of a few.
    for (const char* name : {"ListBoxTavrel", "ListBoxLevel3"}) {
        const auto* list = window->findChild<QListView*>(QString::fromLatin1(name));
        // An estimate by whole text lines: a viewport 300 high with a font height of 17 gives 17
        // rows, as the division drops the rest.
        const int rows = list->viewport()->height() / QFontMetrics(list->font()).height();
        // The chart's docks lie beneath the lists and take height from them, hence the lower limit
        // of 12 rows once a chart is cast.
        QVERIFY2(rows >= (chart ? 12 : 20),
                 qPrintable(QStringLiteral("%1: %2").arg(name).arg(rows)));
    }
    // The moment stands above the lists.
    const auto* moment = window->findChild<QWidget*>(QStringLiteral("gbMoment"));
    QVERIFY(
        InWindow(moment, &window.form()).bottom() <
        InWindow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), &window.form()).top());
}

void FormLayoutTest::theLinesAboveTheListsKeepTheirHeight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wholeWheel");
    // On the small laptop the chart's dock scrolls to the rest of the wheel.
    QTest::newRow("1024 x 700, a small laptop") << QSize(1024, 700) << false;
    QTest::newRow("1366 x 768, a laptop") << QSize(1366, 768) << true;
}

void FormLayoutTest::theLinesAboveTheListsKeepTheirHeight() {
    QFETCH(QSize, size);
    QFETCH(bool, wholeWheel);
    OpenWindow window;
    // Here the resize comes before the chart, so the docks open in a window already at its final
    // size. The overlap test does it the other way round.
    window->resize(size);
    CastNewYorkChart(window);
    // The periods must be listed before a row can be opened, and all of it must happen before the
    // status line is measured.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 4);
    QApplication::processEvents();
    QCOMPARE(window.errors(), QStringList());

    // The docks give way: the moment and the line of the periods in force, wrapped to the
    // window's width, keep every line.
    const auto* status = window.find<QLabel>("lblNowStatus");
    QVERIFY(!status->text().isEmpty());
    // heightForWidth tells how high the wrapped text is at the label's present width. A lower
    // label would lose its last lines without any other sign.
    QVERIFY2(status->height() >= status->heightForWidth(status->width()),
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(status->height())
                            .arg(status->heightForWidth(status->width()))));
    const auto* moment = window.find<QWidget>("gbMoment");
    QVERIFY(moment->height() >= moment->minimumSizeHint().height());
    QVERIFY(InWindow(status, &window.form()).bottom() <
            InWindow(window.find<QWidget>("ListBoxTavrel"), &window.form()).top());
    const auto* wheel = window.findAccessible<QWidget>(QStringLiteral("Chart wheel"));
    QVERIFY(wheel->isVisible());
    if (wholeWheel) {
        // visibleRegion leaves out whatever the scroll area clips, so its bounds equal the wheel's
        // own rectangle only when no edge is cut off.
        QCOMPARE(wheel->visibleRegion().boundingRect(), wheel->rect());
    }
    // Whatever the dock shows, all of the chart can be scrolled into sight.
    const auto* scroll = window.find<QScrollArea>("ChartDockScroll");
    QVERIFY(scroll->isAncestorOf(wheel));
    // The same sum as for the left column: the furthest scroll position plus one view height must
    // cover the content.
    QVERIFY(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height() >=
            scroll->widget()->height());
}

void FormLayoutTest::theViewMenuListsTheDocks() {
    OpenWindow window;
    const auto* view = window->findChild<QMenu*>(QStringLiteral("ViewMenu"));
    const QList<QAction*> entries = view->actions();
    for (const char* name : {"TimelineDock", "ChartDock", "TimeLordsDock"}) {
        QDockWidget* dock = Dock(window.form(), name);
        QVERIFY2(dock != nullptr, name);
        QVERIFY(!dock->accessibleName().isEmpty());
        // The menu must hold the dock's own toggle action, not a copy, since Qt keeps that
        // action's check mark in step with the dock.
        QVERIFY2(entries.contains(dock->toggleViewAction()), name);
        QCOMPARE(dock->toggleViewAction()->text(), dock->windowTitle());
    }
    QCOMPARE(Dock(window.form(), "TimelineDock")->windowTitle(), QStringLiteral("Timeline"));
    QCOMPARE(Dock(window.form(), "ChartDock")->windowTitle(), QStringLiteral("Chart"));
    QCOMPARE(Dock(window.form(), "TimeLordsDock")->windowTitle(), QStringLiteral("Time lords"));
    // The chart's docks wait for a chart; the timeline is there from the start.
    QVERIFY(Dock(window.form(), "TimelineDock")->isVisible());
    QVERIFY(!Dock(window.form(), "ChartDock")->isVisible());
    QVERIFY(!Dock(window.form(), "TimeLordsDock")->isVisible());

    QAction* timeline = Dock(window.form(), "TimelineDock")->toggleViewAction();
    QVERIFY(timeline->isChecked());
    // Triggered twice, once to close and once to reopen, so the timeline is back in place before
    // the chart's docks arrive.
    timeline->trigger();
    QVERIFY(!Dock(window.form(), "TimelineDock")->isVisible());
    timeline->trigger();
    QVERIFY(Dock(window.form(), "TimelineDock")->isVisible());

    CastNewYorkChart(window);
    QVERIFY(Dock(window.form(), "ChartDock")->isVisible());
    QVERIFY(Dock(window.form(), "ChartDock")->toggleViewAction()->isChecked());
    // tabifiedDockWidgets lists the other docks in the same tab group, so this holds whichever of
    // the two tabs is in front.
    QVERIFY(window->tabifiedDockWidgets(Dock(window.form(), "ChartDock"))
                .contains(Dock(window.form(), "TimeLordsDock")));
}

// The value, not the row's name, selects the branch in the test. Anything other than "moved" or
// "floated" is treated as closed there.
void FormLayoutTest::docksRearrangedAreRestoredAfterARestart_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("moved to the right") << "moved";
    QTest::newRow("floated") << "floated";
    QTest::newRow("closed") << "closed";
}

void FormLayoutTest::docksRearrangedAreRestoredAfterARestart() {
    QFETCH(QString, change);
    // The settings live in a temporary file, never in the user's own.
    QTemporaryDir folder;
    // The folder is declared before the windows, so it is destroyed after them and the file
    // outlasts both uses. QTemporaryDir then deletes it.
    const QString file = folder.filePath(QStringLiteral("kalvero.ini"));
    {
        // The inner block ends the first window's life before the second is built, so the settings
        // file is the only thing that can carry the change across.
        OpenWindow window;
        window->RememberChoicesIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QDockWidget* timeline = Dock(window.form(), "TimelineDock");
        QCOMPARE(window->dockWidgetArea(timeline), Qt::BottomDockWidgetArea);
        if (change == QStringLiteral("moved")) {
            // Adding a dock the window already has moves it to the new area.
            window->addDockWidget(Qt::RightDockWidgetArea, timeline);
        } else if (change == QStringLiteral("floated")) {
            timeline->setFloating(true);
        } else {
            timeline->toggleViewAction()->trigger();
        }
        QApplication::processEvents();
        window->close();
    }
    OpenWindow window;
    QDockWidget* timeline = Dock(window.form(), "TimelineDock");
    // The second window still has the standard arrangement here. What the checks below find after
    // RememberChoicesIn must therefore come from the file.
    QCOMPARE(window->dockWidgetArea(timeline), Qt::BottomDockWidgetArea);
    window->RememberChoicesIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QApplication::processEvents();

    // Floating or closing a dock does not change the area it belongs to, so only the moved dock
    // reports another one.
    QCOMPARE(window->dockWidgetArea(timeline), change == QStringLiteral("moved")
                                                   ? Qt::RightDockWidgetArea
                                                   : Qt::BottomDockWidgetArea);
    QCOMPARE(timeline->isFloating(), change == QStringLiteral("floated"));
    QCOMPARE(timeline->isVisible(), change != QStringLiteral("closed"));
    QCOMPARE(timeline->toggleViewAction()->isChecked(), change != QStringLiteral("closed"));
    // Without a chart its docks stay away, whatever was saved.
    QVERIFY(!Dock(window.form(), "ChartDock")->isVisible());
    // The birth panel is never among the docks to close.
    QDockWidget* birth = Dock(window.form(), "BirthDock");
    QVERIFY(birth->isVisible());
    // Without features a dock can be neither closed, moved nor floated by the user.
    QCOMPARE(birth->features(), QDockWidget::NoDockWidgetFeatures);
    // createPopupMenu hands ownership of a new menu to the caller, so it is kept in a unique_ptr.
    const std::unique_ptr<QMenu> docks(window->createPopupMenu());
    QVERIFY(docks != nullptr);
    QVERIFY(docks->actions().contains(timeline->toggleViewAction()));
    // An invisible action takes no space in a menu, so the birth panel is not offered for closing
    // even if its action is in the list.
    QVERIFY(!birth->toggleViewAction()->isVisible());
}

void FormLayoutTest::listBoundaryCanBeDragged() {
    OpenWindow window;
    const int before = window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->width();
    // Handle 0 of a splitter is always hidden. Handle 1 is the one between the first and second
    // widgets.
    QSplitterHandle* handle = window.find<QSplitter>("SplitMain")->handle(1);
    const QPoint middle = handle->rect().center();

    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    // Positions are relative to the handle, so starting from its middle and moving by 60 should
    // shift the boundary by exactly 60 pixels.
    QTest::mouseMove(handle, middle + QPoint(60, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(60, 0));

    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->width(), before + 60);
}

// The sideways column states whether the rows are expected to be wider than the view, so a
// needless horizontal scroll bar fails just as a missing one does.
void FormLayoutTest::everyRowOfALongListingCanBeSeen_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sideways");
    QTest::newRow("smallest") << QSize(0, 0) << true;
    QTest::newRow("as opened") << QSize() << false;
    QTest::newRow("1600 x 1000") << QSize(1600, 1000) << false;
}

void FormLayoutTest::everyRowOfALongListingCanBeSeen() {
    QFETCH(QSize, size);
    QFETCH(bool, sideways);
    OpenWindow window;
    window.find<kalvero::app::TSwitch>("SwitchSignLength")->setChecked(true);
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QStringLiteral("500"));
    window.find<QPushButton>("btnCalculateTavrel")->click();
    // The row is made current first, because the slot called next is handed only the list. That
    // call fills the second list, which is measured below.
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setCurrentRow(14);
    window->ListBoxTavrelDblClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    if (size.isValid()) {
        window->resize(size);
    }
    QApplication::processEvents();
    // More than 6000 rows from 500 major periods means over twelve lines apiece, which makes this
    // a real test of long lists.
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count() > 6000);

    for (kalvero::app::PeriodListView* list :
         {window.find<kalvero::app::PeriodListView>("ListBoxTavrel"),
          window.find<kalvero::app::PeriodListView>("ListBoxLevel3")}) {
        const QFontMetrics metrics(list->font());
        int widest = 0;
        // Every row is measured, because the widest one may lie far below the part in view.
        for (int row = 0; row < list->count(); ++row) {
            widest = std::max(widest, metrics.horizontalAdvance(RowText(list, row)));
        }
        // The furthest right a reader can get: the last scroll position plus one view width. It
        // has to cover the widest text.
        const int reach = list->horizontalScrollBar()->maximum() + list->viewport()->width();
        QVERIFY2(reach >= widest, qPrintable(list->objectName()));
        // With eliding on, Qt would shorten long rows with dots instead of letting them be
        // scrolled.
        QCOMPARE(list->textElideMode(), Qt::ElideNone);
        QCOMPARE(list->horizontalScrollBar()->maximum() > 0, sideways);
        const int last = list->count() - 1;
        // visualRect answers in viewport coordinates, so the list must be scrolled first, or the
        // last row would be reported far below the view.
        list->scrollTo(RowIndex(list, last));
        const QRect lastRow = list->visualRect(RowIndex(list, last));
        QVERIFY(lastRow.top() >= 0 && lastRow.bottom() <= list->viewport()->height());
    }
}

void FormLayoutTest::openingSizeFitsTheScreen_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("opened");

    QTest::newRow("room enough") << QSize(1000, 700) << QSize(500, 300) << QSize(1920, 1040)
                                 << QSize(1000, 700);
    // The opening size is kept 48 short of the free area each way: 960 - 48 = 912 and 520 - 48 =
    // 472. In the first row 1872 x 992 is left, so the wanted 1000 x 700 stands.
    QTest::newRow("a screen at scale 2")
        << QSize(1000, 700) << QSize(500, 300) << QSize(960, 520) << QSize(912, 472);
    // 400 - 48 = 352 and 200 - 48 = 152 fall below 500 x 300, so the minimum wins even though the
    // window is then larger than the free area.
    QTest::newRow("never below the minimum")
        << QSize(1000, 700) << QSize(500, 300) << QSize(400, 200) << QSize(500, 300);
}

void FormLayoutTest::openingSizeFitsTheScreen() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QSize, available);
    QFETCH(QSize, opened);

    // The rule takes plain sizes, so large and small screens can be tried here without opening a
    // window or having such a screen.
    QCOMPARE(kalvero::app::DefaultWindowSize(wanted, minimum, available), opened);
}

void FormLayoutTest::otherPartsCanBeAddedToTheColumnsAndMenus() {
    OpenWindow window;
    // Taken before anything is added, as the later check compares the growth of the column with
    // this height.
    const int columnHeight = window->leftColumn()->parentWidget()->sizeHint().height();

    auto* group = new QGroupBox(QStringLiteral("Birth Place"));
    group->setMinimumHeight(120);
    // The layout gives the new group a parent, which then deletes it. The same holds for the
    // timeline widget below.
    window->leftColumn()->addWidget(group);
    auto* timeline = new QWidget;
    timeline->setMinimumHeight(80);
    window->rightArea()->addWidget(timeline);
    // The form is given as parent because inserting an action into a menu does not pass on
    // ownership.
    auto* open = new QAction(QStringLiteral("Open\u2026"), &window.form());
    window->fileMenu()->insertAction(window->exportAction(), open);
    QApplication::processEvents();

    // The group adds its minimum of 120, and the layout may add spacing on top, so the check asks
    // for at least that much.
    QVERIFY(window->leftColumn()->parentWidget()->sizeHint().height() >= columnHeight + 120);
    // Both heights are taken in the coordinates of the group's parent, since the button may sit in
    // a nested widget with its own origin.
    QVERIFY(group->geometry().top() >
            window.find<QPushButton>("btnExit")->mapTo(group->parentWidget(), QPoint()).y());
    QVERIFY(timeline->mapTo(&window.form(), QPoint()).y() >
            window.find<kalvero::app::PeriodListView>("ListBoxTavrel")
                ->mapTo(&window.form(), QPoint())
                .y());
    // The new entry was put in front of the export action, so being first also shows that export
    // used to lead the menu.
    QCOMPARE(window->fileMenu()->actions().first(), open);
    QStringList menus;
    for (QAction* menu : window->findChild<QMenuBar*>()->actions()) {
        menus.append(menu->text());
    }
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Settings", "&Help"}));
}

void FormLayoutTest::choicesAreRememberedBetweenRuns() {
    // The settings live in a temporary file, never in the user's own.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kalvero.ini"));
    QSize size;
    QList<int> boundary;
    {
        OpenWindow window;
        window->RememberChoicesIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
        // click() goes the way of a user's click and emits clicked, which setChecked would not do.
        window.find<QRadioButton>("rbScientific")->click();
        window.find<kalvero::app::TSwitch>("SwitchSignLength")->setChecked(true);
        window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor")->setChecked(true);
        window.find<QLineEdit>("EditNumMajPeriods")->setText(QStringLiteral("30"));
        window->resize(window->width() + 100, window->height() + 50);
        // A splitter stretches or shrinks the requested sizes to fit its width, so 300 and 400
        // serve as proportions. The real sizes are read back after the events have run and are
        // compared later.
        window.find<QSplitter>("SplitMain")->setSizes({300, 400});
        QApplication::processEvents();
        size = window->size();
        boundary = window.find<QSplitter>("SplitMain")->sizes();
        window->close();
    }
    OpenWindow window;
    // A new window starts in the American style, so the scientific style found below can only have
    // come from the file.
    QVERIFY(window.find<QRadioButton>("rbAmerican")->isChecked());
    window->RememberChoicesIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QApplication::processEvents();

    QVERIFY(window.find<QRadioButton>("rbScientific")->isChecked());
    // Restoring the style must also rewrite the date already shown, from 2/24/2016 to 2016/2/24.
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("2016/2/24"));
    QVERIFY(window.find<kalvero::app::TSwitch>("SwitchSignLength")->IsChecked());
    QVERIFY(window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor")->IsChecked());
    QCOMPARE(window.find<QLineEdit>("EditNumMajPeriods")->text(), QStringLiteral("30"));
    QCOMPARE(window->size(), size);
    // The boundary can match to the pixel only if the window's size is restored too, as the
    // splitter divides the width it is given.
    QCOMPARE(window.find<QSplitter>("SplitMain")->sizes(), boundary);
}

// A link counts by what it leads to, so a link to a file enables the button and a dangling link
// does not. A folder of the right name is no options file either.
void FormLayoutTest::restoreDefaultsIsEnabledOnlyWithAnOptionsFile_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no file") << "" << false;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a link to a file") << "link" << true;
    QTest::newRow("a link to nothing") << "dangling link" << false;
    QTest::newRow("a folder of that name") << "folder" << false;
}

void FormLayoutTest::restoreDefaultsIsEnabledOnlyWithAnOptionsFile() {
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The file is looked up in the working directory, so this has to happen before the window is
    // built.
    QVERIFY(QDir::setCurrent(folder.path()));
    // The file itself, or the link's target, is made here. It stays empty, so its presence alone
    // must enable the button. A dangling link gets no target.
    if (entry == QStringLiteral("file") || entry == QStringLiteral("link")) {
        QFile file(entry == QStringLiteral("file") ? QStringLiteral("OptionsFile.txt")
                                                   : QStringLiteral("target.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (entry == QStringLiteral("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("OptionsFile.txt")));
    }
    // Matches both "link" and "dangling link". The two differ only in whether target.txt was made
    // above. The relative target is resolved from the link's own folder.
    if (entry.endsWith(QStringLiteral("link"))) {
        QVERIFY(QFile::link(QStringLiteral("target.txt"), QStringLiteral("OptionsFile.txt")));
    }

    OpenWindow window;
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // later tests in a folder about to be deleted. The button must already have its state by now.
    QDir::setCurrent(previous);

    QCOMPARE(window.find<QPushButton>("btnRestoreDefaults")->isEnabled(), enabled);
    // The button stays hidden in every row. The file affects only whether it is enabled.
    QVERIFY(window.find<QPushButton>("btnRestoreDefaults")->isHidden());
}

// Supplies main with a QApplication, which the widgets need. The class is declared in a .cpp file,
// so its generated moc code has to be included at the end.
QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
