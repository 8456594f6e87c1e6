// The window without the mouse and for screen readers: the Tab order, the dial by keys, wheel
// and click, Enter in the fields, where the focus goes, impossible dates refused, the date
// following the date style, and every control named.
#include <QAccessible>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::RowText;
using kalvero::app::testing::TypeInto;

namespace {

// Checks that the window can be worked by keyboard and wheel and read through the accessibility
// tree. Keys mostly go to whichever widget has the focus, and the results are read from the focus,
// the field and label texts, the list rows and the accessible interfaces. The steps build on one
// another as in real use: the sign on the dial decides the listing, and a row of the general list
// fills the second list. Two recursive walkers gather accessible objects, one by role, the other
// through the shown widgets.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// The key goes to the focused widget itself, which may keep Tab for its own use, as a text editor
// does by default. Callers read Focused() again afterwards to see where the press led.
void PressTab() {
    QTest::keyClick(Focused(), Qt::Key_Tab);
}

// In the order of the dial, 30 degrees apart from Aries at 0, so the index is the number of steps
// from Aries: Libra has index 6 and stands at 180.
const char* const kSignNames[] = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                  "Leo",         "Virgo",     "Libra",    "Scorpio",
                                  "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Every accessible object below `node` whose role is one a user works with.
void CollectControls(QAccessibleInterface* node, QList<QAccessibleInterface*>& controls) {
    // Built once and shared by the recursive calls. An object with another role is not collected
    // itself, but the walk still goes on below it.
    static const QList<QAccessible::Role> kControlRoles = {
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::List,     QAccessible::Dial,
        QAccessible::Button,       QAccessible::ComboBox, QAccessible::SpinBox,
        QAccessible::Slider,       QAccessible::MenuItem, QAccessible::Graphic};
    for (int child = 0; child < node->childCount(); ++child) {
        QAccessibleInterface* inner = node->child(child);
        if (inner == nullptr) {
            continue;
        }
        if (kControlRoles.contains(inner->role()) && !inner->state().invisible) {
            controls.append(inner);
        }
        // The descent does not depend on the test above, so a control inside a group or below an
        // invisible node is still found.
        CollectControls(inner, controls);
    }
}

}  // namespace

class FormKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void tabFollowsTheReadingOrder();
    void keyboardTurnsTheDialThroughEverySignAndLists();
    void wheelAndClicksChooseSigns();
    void enterInAFieldListsWhenListingIsPossible_data();
    void enterInAFieldListsWhenListingIsPossible();
    void focusGoesToTheListThenBackToTheDate();
    void impossibleDatesAreRefusedAndChangeNothing_data();
    void impossibleDatesAreRefusedAndChangeNothing();
    void aNewDateStyleRewritesTheDate_data();
    void aNewDateStyleRewritesTheDate();
    void everyControlHasAnAccessibleNameAndATooltip();
    void tabIntoARadioGroupLandsOnItsCheckedButton_data();
    void tabIntoARadioGroupLandsOnItsCheckedButton();
    void theFocusedControlIsAlwaysInSight();
    void noHiddenControlIsInTheAccessibilityTree();
};

// The walk starts in the name field, so the first press has to reach the notes. Those are a
// multi-line editor, where Tab by default inserts a character, so the second press moves on only
// if the field gives Tab up.
void FormKeyboardTest::tabFollowsTheReadingOrder() {
    OpenWindow window;
    window.find<QLineEdit>("EditName")->setFocus();
    // The date style is one stop (the arrow keys move within it); "Clear Lists" is disabled at
    // start.
    const QList<QWidget*> expected = {window.find<QPlainTextEdit>("EditNotes"),
                                      window.find<QLineEdit>("EditDate"),
                                      window.find<QLineEdit>("EditTime"),
                                      window.find<QPushButton>("btnShowDate"),
                                      window.find<QLineEdit>("EditJD"),
                                      window.find<QPushButton>("btnShowJulian"),
                                      window.find<QPushButton>("btnNow"),
                                      window.find<QRadioButton>("rbAmerican"),  // the checked style
                                      window.find<kalvero::app::TSwitch>("SwitchSignLength"),
                                      window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor"),
                                      window.find<QLineEdit>("EditNumMajPeriods"),
                                      window.find<kalvero::app::TArcDial>("ArcDialZodiac"),
                                      window.find<QPushButton>("btnCalculateTavrel"),
                                      window.find<kalvero::app::PeriodListView>("ListBoxTavrel"),
                                      window.find<kalvero::app::PeriodListView>("ListBoxLevel3"),
                                      window.find<QPushButton>("btnExit")};
    QList<QWidget*> reached;
    // The stops are gathered first and compared as whole lists, so a failure reports the first
    // position that differs.
    for (qsizetype step = 0; step < expected.size(); ++step) {
        PressTab();
        reached.append(Focused());
    }
    QCOMPARE(reached, expected);
}

void FormKeyboardTest::keyboardTurnsTheDialThroughEverySignAndLists() {
    OpenWindow window;
    window.find<QLineEdit>("EditNumMajPeriods")->setFocus();
    PressTab();
    QCOMPARE(Focused(), window.find<kalvero::app::TArcDial>("ArcDialZodiac"));

    // The dial starts on Aries, index 0, so step 1 gives Taurus and step 12 gives 12 % 12 = 0,
    // Aries again: the dial turns full circle without an end stop. Both labels and the accessible
    // value must follow at every step.
    for (int step = 1; step <= 12; ++step) {
        QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Right);
        const QString sign = QString::fromLatin1(kSignNames[step % 12]);
        QCOMPARE(window.find<QLabel>("lblSign")->text(), sign);
        QCOMPARE(window.find<QLabel>("lblChosenSign")->text(), sign);
        QAccessibleInterface* dial = QAccessible::queryAccessibleInterface(
            window.find<kalvero::app::TArcDial>("ArcDialZodiac"));
        QCOMPARE(dial->text(QAccessible::Value), sign);
    }
    // One step back from Aries crosses the start to Pisces, whose position is -30 and not 330.
    QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Left);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Pisces"));
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), -30.0F);
    QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Home);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Aries"));
    // Home has put the dial on Aries, so two steps back pass Pisces and stop on Aquarius.
    QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Left);
    QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Left);

    PressTab();
    QCOMPARE(Focused(), window.find<QPushButton>("btnCalculateTavrel"));
    QTest::keyClick(Focused(), Qt::Key_Return);

    // Row 3 is the row a new listing makes current. Its text begins with the short form of
    // Aquarius and carries the date standing in the window.
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3),
             QStringLiteral("Aq major and sub begin 2/24/2016"));
    QCOMPARE(window.errors(), QStringList());
}

void FormKeyboardTest::wheelAndClicksChooseSigns() {
    OpenWindow window;
    kalvero::app::TArcDial* dial = window.find<kalvero::app::TArcDial>("ArcDialZodiac");
    const QPointF centre = QRectF(dial->rect()).center();
    // An angle delta of 120 is one notch of an ordinary wheel and moves one sign on, Aries to
    // Taurus. The pixel delta is left empty.
    QWheelEvent away(centre, dial->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(dial, &away);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Taurus"));
    // Two notches the other way in a single event, and both must count: from Taurus over Aries to
    // Pisces.
    QWheelEvent back(centre, dial->mapToGlobal(centre), {}, {0, -240}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(dial, &back);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Pisces"));

    // A click on a glyph around the dial chooses its sign.
    const auto* libra = window->findChild<QWidget*>(QStringLiteral("ImgCtrlLib"));
    // The click is sent to the panel, not to the glyph. geometry() is in the coordinates of the
    // glyph's parent, so its centre is the right position only while the glyph is a direct child
    // of the panel.
    QTest::mouseClick(window.find<QFrame>("PnlArcDial"), Qt::LeftButton, {},
                      libra->geometry().center());
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Libra"));
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), 180.0F);
    const auto* gemini = window->findChild<QWidget*>(QStringLiteral("ImgCtrlGem"));
    QTest::mouseClick(window.find<QFrame>("PnlArcDial"), Qt::LeftButton, {},
                      gemini->geometry().center());
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Gemini"));
    // All twelve glyphs stand around the dial.
    QCOMPARE(window.find<QFrame>("PnlArcDial")
                 ->findChildren<QLabel*>(QRegularExpression("^ImgCtrl"))
                 .size(),
             12);
}

void FormKeyboardTest::enterInAFieldListsWhenListingIsPossible_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "EditName";
    QTest::newRow("date") << "EditDate";
    QTest::newRow("time") << "EditTime";
    QTest::newRow("number") << "EditNumMajPeriods";
}

// Enter must do what the "List Periods" button does, from each of the four fields. The first
// listing disables the button, and in that state the second Enter is tried.
void FormKeyboardTest::enterInAFieldListsWhenListingIsPossible() {
    QFETCH(QString, field);
    OpenWindow window;
    auto* edit = window->findChild<QLineEdit*>(field);
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 153);
    QVERIFY(!window.find<QPushButton>("btnCalculateTavrel")->isEnabled());

    // With "List Periods" disabled Enter does nothing.
    const QStringList rows =
        kalvero::app::testing::Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    // Created after the first listing, so it counts only what the second Enter causes. The rows
    // alone would not reveal a repeated listing with the same text.
    QSignalSpy relisted(&window->document(), &kalvero::app::BirthDocument::listingChanged);
    // The first listing moved the focus to the list, so the field has to get it back.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(relisted.count(), 0);
    QCOMPARE(
        kalvero::app::testing::Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
        rows);
    QCOMPARE(window.errors(), QStringList());
}

// Listing moves the focus to the general list with row 3 current, so Enter can open that period at
// once and fill the second list.
void FormKeyboardTest::focusGoesToTheListThenBackToTheDate() {
    OpenWindow window;

    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(Focused(), window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->currentRow(), 3);
    QTest::keyClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), Qt::Key_Return);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 3 + 151);

    // Space presses the focused button. The focus must then be in the date field, ready for new
    // input, with the window still open.
    window.find<QPushButton>("btnClearList")->setFocus();
    QTest::keyClick(window.find<QPushButton>("btnClearList"), Qt::Key_Space);
    QCOMPARE(Focused(), window.find<QLineEdit>("EditDate"));
    QVERIFY(window->isVisible());
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
}

// These texts have the form of a date and fail on the calendar, with a message that names the
// wrong part. 31/4/2020 is reported as a day in April, which shows that the European order was
// applied before the check.
void FormKeyboardTest::impossibleDatesAreRefusedAndChangeNothing_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");

    QTest::newRow("31 February") << "rbAmerican"
                                 << "2/31/2020"
                                 << "This day does not exist in February.";
    QTest::newRow("29 February of a common year") << "rbAmerican"
                                                  << "2/29/2019"
                                                  << "This day does not exist in February.";
    QTest::newRow("a thirteenth month") << "rbAmerican"
                                        << "13/1/2020"
                                        << "This month number is not recognized.";
    QTest::newRow("31 April, European") << "rbEuropean"
                                        << "31/4/2020"
                                        << "This day does not exist in April.";
    QTest::newRow("month 0, Scientific") << "rbScientific"
                                         << "2020/0/5"
                                         << "This month number is not recognized.";
    QTest::newRow("the year 10000") << "rbAmerican"
                                    << "1/1/10000"
                                    << "Years after 9999 are not supported.";
}

void FormKeyboardTest::impossibleDatesAreRefusedAndChangeNothing() {
    QFETCH(QString, style);
    QFETCH(QString, date);
    QFETCH(QString, message);
    OpenWindow window;
    Click(window->findChild<QRadioButton*>(style));
    const QString julianDay = window.find<QLineEdit>("EditJD")->text();

    TypeInto(window.find<QLineEdit>("EditDate"), date);
    Click(window.find<QPushButton>("btnShowJulian"));
    QCOMPARE(window.errors(), QStringList{message});
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), julianDay);
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), date);

    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // The list keeps the first message and gains the same one from the second command. The outer
    // parentheses keep the comma inside the braces from splitting the macro argument.
    QCOMPARE(window.errors(), (QStringList{message, message}));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
}

// The typed text is read in the American style, the one selected at the start. A real date is put
// into the new order; text that is no date, or names a day that does not exist, stays exactly as
// typed.
void FormKeyboardTest::aNewDateStyleRewritesTheDate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("shown");

    QTest::newRow("to European") << "6/14/1946"
                                 << "rbEuropean"
                                 << "14/6/1946";
    QTest::newRow("to Scientific") << "6/14/1946"
                                   << "rbScientific"
                                   << "1946/6/14";
    QTest::newRow("an impossible date stays") << "2/31/2020"
                                              << "rbEuropean"
                                              << "2/31/2020";
    QTest::newRow("unreadable text stays") << "soon"
                                           << "rbScientific"
                                           << "soon";
}

void FormKeyboardTest::aNewDateStyleRewritesTheDate() {
    QFETCH(QString, typed);
    QFETCH(QString, style);
    QFETCH(QString, shown);
    OpenWindow window;
    TypeInto(window.find<QLineEdit>("EditDate"), typed);

    Click(window->findChild<QRadioButton*>(style));

    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), shown);
    window.find<QLineEdit>("EditDate")->clear();
    // The hint of the date field has to name the new order too. Every style but rbEuropean is
    // compared with yyyy/m/d, which suits the present rows; an American row would need a case of
    // its own.
    QVERIFY(window.find<QLineEdit>("EditDate")
                ->placeholderText()
                .startsWith(style == QStringLiteral("rbEuropean") ? QStringLiteral("d/m/yyyy")
                                                                  : QStringLiteral("yyyy/m/d")));
}

void FormKeyboardTest::everyControlHasAnAccessibleNameAndATooltip() {
    OpenWindow window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.form());
    QList<QAccessibleInterface*> controls;
    CollectControls(root, controls);
    // Without a lower limit an empty tree would pass, since the loop below would have nothing to
    // check.
    QVERIFY(controls.size() > 25);
    for (QAccessibleInterface* control : controls) {
        // An interface need not have a QObject behind it, so the pointer is tested before its name
        // goes into the failure text.
        const QObject* object = control->object();
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(),
                 qPrintable(QStringLiteral("%1 (role %2)")
                                .arg(object != nullptr ? object->objectName() : QString())
                                .arg(control->role())));
    }

    // The exact names a screen reader is given, which differ from the object names: EditJD is
    // announced as Julian Date.
    const QList<QPair<QWidget*, QString>> named = {
        {window.find<QLineEdit>("EditName"), "Name"},
        {window.find<QPlainTextEdit>("EditNotes"), "Notes"},
        {window.find<QLineEdit>("EditDate"), "Date"},
        {window.find<QLineEdit>("EditTime"), "Time"},
        {window.find<QLineEdit>("EditJD"), "Julian Date"},
        {window.find<QLineEdit>("EditNumMajPeriods"), "Number of Major Periods"},
        {window.find<kalvero::app::TSwitch>("SwitchSignLength"), "Sign Name Length"},
        {window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor"), "Loose Bond In Major"},
        {window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), "General list"},
        {window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), "Level 3 - 4 list"},
        {window.find<kalvero::app::TArcDial>("ArcDialZodiac"), "Starting Sign"}};
    for (const auto& [widget, name] : named) {
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(window.find<kalvero::app::TArcDial>("ArcDialZodiac"))
            ->text(QAccessible::Value),
        QStringLiteral("Aries"));

    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The casts also accept classes derived from these three; the dial is added by comparing
        // its address.
        const bool control = qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QListView*>(widget) ||
                             widget == window.find<kalvero::app::TArcDial>("ArcDialZodiac");
        // isHidden() is true only for a widget that is itself hidden, so a control on a hidden
        // parent is still examined. Comparing window() leaves out controls that belong to another
        // top-level window.
        if (control && !widget->isHidden() && widget->window() == &window.form()) {
            QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        }
    }
}

void FormKeyboardTest::tabIntoARadioGroupLandsOnItsCheckedButton_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("byMenu");
    // Each style gets a row, because the Tab stop of the group has to move with the checked button
    // and not stay on the one checked at the start.
    for (const char* style : {"rbEuropean", "rbAmerican", "rbScientific"}) {
        QTest::addRow("%s clicked", style) << QString::fromLatin1(style) << false;
    }
    QTest::newRow("rbScientific from the View menu") << "rbScientific" << true;
}

void FormKeyboardTest::tabIntoARadioGroupLandsOnItsCheckedButton() {
    QFETCH(QString, checked);
    QFETCH(bool, byMenu);
    OpenWindow window;
    auto* style = window->findChild<QRadioButton*>(checked);
    QVERIFY(style != nullptr);
    // The menu action checks the button without a mouse press on it, so the Tab stop must follow
    // the checked state and not the click.
    if (byMenu) {
        window.find<QAction>("actScientific")->trigger();
    } else {
        Click(style);
    }
    QVERIFY(style->isChecked());
    // The focus is set on the stop just before the group. One Tab must enter it at the checked
    // button and the next must leave it, since the group is a single stop.
    window.find<QPushButton>("btnNow")->setFocus();
    PressTab();
    QCOMPARE(Focused(), style);
    PressTab();
    QCOMPARE(Focused(), window.find<kalvero::app::TSwitch>("SwitchSignLength"));
    // Back with Shift+Tab, too.
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(Focused(), style);
}

// However the focus moves, with Tab, Shift+Tab from the lists or a command, the control that
// has it is scrolled into the left column's sight.
void FormKeyboardTest::theFocusedControlIsAlwaysInSight() {
    OpenWindow window;
    window->resize(window->width(), 380);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("LeftArea"));
    QVERIFY(area != nullptr);
    // The new size reaches the layout through the event loop, so the condition is polled until it
    // holds or the time limit runs out.
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);  // the column does not fit
    // Asks for the whole rectangle, so a control cut off at the edge counts as out of sight.
    // mapTo() needs the viewport to be an ancestor of the control, which limits this to controls
    // in the left column.
    const auto inSight = [area](const QWidget* control) {
        const QRect rect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        return area->viewport()->rect().contains(rect);
    };
    window.find<QLineEdit>("EditName")->setFocus();
    int seen = 0;
    for (int step = 0; step < 40; ++step) {
        PressTab();
        QWidget* focused = Focused();
        // Stops outside the scrolled column, such as the general list, are passed over.
        if (area->widget()->isAncestorOf(focused)) {
            ++seen;
            QVERIFY2(inSight(focused), qPrintable(focused->objectName()));
        }
    }
    // Shows that the loop really judged controls; with none in the column it would pass without a
    // single check.
    QVERIFY(seen > 10);
    // From the general list back into the column: its last control is scrolled to.
    area->verticalScrollBar()->setValue(0);
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setFocus();
    QTest::keyClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), Qt::Key_Backtab);
    QVERIFY(area->widget()->isAncestorOf(Focused()));
    QVERIFY2(inSight(Focused()), qPrintable(Focused()->objectName()));
    // Clear Lists puts the focus back in the date field, which is scrolled to.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Confirms that the date field is out of sight before the command, so finding it in sight
    // afterwards proves that the column was scrolled.
    QVERIFY(!inSight(window.find<QLineEdit>("EditDate")));
    window.find<QPushButton>("btnClearList")->click();
    QCOMPARE(Focused(), window.find<QLineEdit>("EditDate"));
    QVERIFY(inSight(window.find<QLineEdit>("EditDate")));
}

namespace {

// Every widget the accessibility tree reaches below `node`, through the shown widgets.
void CollectShownTree(QAccessibleInterface* node, QList<QWidget*>& reached) {
    // A hidden widget is collected as well, but nothing below it is visited, so the caller can
    // still ask it for its state.
    for (int child = 0; child < node->childCount(); ++child) {
        QAccessibleInterface* inner = node->child(child);
        auto* widget = inner != nullptr ? qobject_cast<QWidget*>(inner->object()) : nullptr;
        // Covers a null child, an interface without an object and an object that is no widget;
        // nothing below such a node is visited.
        if (widget == nullptr) {
            continue;
        }
        reached.append(widget);
        if (widget->isVisible()) {
            CollectShownTree(inner, reached);
        }
    }
}

}  // namespace

// The controls the window never shows are not in its accessibility tree; what is hidden only
// for now (the line over a listing that still fits its fields ...) says it is invisible; the
// dial tells its sign.
void FormKeyboardTest::noHiddenControlIsInTheAccessibilityTree() {
    OpenWindow window;
    QList<QWidget*> reached;
    CollectShownTree(QAccessible::queryAccessibleInterface(&window.form()), reached);
    QVERIFY(reached.contains(window.find<kalvero::app::TArcDial>("ArcDialZodiac")));
    QVERIFY(reached.contains(window.find<QPlainTextEdit>("EditNotes")));
    // The null check proves that these widgets exist, so a misspelled name cannot pass as one that
    // was not reached. lblSign is among them although other tests read its text; the shown
    // counterpart is lblChosenSign.
    for (const char* never : {"btnRestoreDefaults", "btnSaveSettings", "lblAries", "lblSign"}) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(never));
        QVERIFY2(control != nullptr, never);
        QVERIFY2(!reached.contains(control), never);
    }
    for (QWidget* widget : reached) {
        // A hidden widget may stay in the tree as long as its accessible state says that it is
        // invisible.
        if (!widget->isVisible()) {
            QVERIFY2(QAccessible::queryAccessibleInterface(widget)->state().invisible,
                     qPrintable(widget->objectName()));
        }
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(window.find<kalvero::app::TArcDial>("ArcDialZodiac"))
            ->text(QAccessible::Value),
        QStringLiteral("Aries"));
    // A turn of the dial has to change the accessible value and the label together, here from
    // Aries to Taurus.
    window.find<kalvero::app::TArcDial>("ArcDialZodiac")->setFocus();
    QTest::keyClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::Key_Right);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(window.find<kalvero::app::TArcDial>("ArcDialZodiac"))
            ->text(QAccessible::Value),
        window.find<QLabel>("lblChosenSign")->text());
    QCOMPARE(window.find<QLabel>("lblChosenSign")->text(), QStringLiteral("Taurus"));
}

QTEST_MAIN(FormKeyboardTest)
#include "form_keyboard_test.moc"
