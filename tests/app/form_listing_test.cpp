// "List Periods" and the drill-down, driven by typing into the fields, clicking the buttons,
// turning the dial and double-clicking rows.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "app/place/birth_place_group.h"
#include "astro/kest_date_time.h"
#include "periods/period_listing.h"
#include "periods/period_rules.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Rows;
using kalvero::app::testing::RowText;
using kalvero::app::testing::Serial;
using kalvero::app::testing::TypeInto;
using kalvero::app::testing::TypeQueensBirth;

namespace {

const QString k8 = QStringLiteral("        ");
const QString k5 = QStringLiteral("     ");

// The worked example typed in on a day other than the birth date: Your Name Here, 24 February
// 2016 at 7:33:46 AM, Aries, twelve general periods, short names, no loosing in the general
// periods, American style.
void EnterWorkedExample(OpenWindow& window) {
    // Only the date and time are typed. The name, the count of twelve, the style and the switches
    // stay as the window opens with them, and WorkedExampleInput leans on the same defaults, so a
    // changed default on either side breaks the comparisons.
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
}

// The window hands back QStringList and the core std::string, so the core's rows are converted
// here and QCOMPARE can match both lists whole, in order and length. fromStdString reads the bytes
// as UTF-8.
QStringList ToQStringList(const std::vector<std::string>& rows) {
    QStringList texts;
    for (const std::string& row : rows) {
        texts.append(QString::fromStdString(row));
    }
    return texts;
}

// What the listing core is given for the worked example with the window's default controls.
kalvero::periods::GeneralListingInput WorkedExampleInput() {
    // Only the birth date, in year, month, day order, and the time text are set. The members left
    // alone keep the defaults of GeneralListingInput, which have to agree with the window's
    // untouched controls. Tests that click a control set the matching member afterwards.
    kalvero::periods::GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    return input;
}

// The general list the listing core writes for an input, asked directly: the window must show
// these rows as they are (the core's own tests prove the rows).
QStringList CoreGeneralRows(const kalvero::periods::GeneralListingInput& input) {
    // The core fills the list it is given. Only its text rows are wanted here; the row table
    // matters when a row is opened, as in CoreLevel34Rows.
    kalvero::periods::GeneralList list;
    kalvero::periods::ListGeneralPeriods(input, list);
    return ToQStringList(list.rows);
}

// The level 3-4 list the listing core opens for a position of that general list.
QStringList CoreLevel34Rows(const kalvero::periods::GeneralListingInput& input, int position) {
    kalvero::periods::GeneralList list;
    kalvero::periods::ListGeneralPeriods(input, list);
    // A position counts from the top of the list box, the three header rows included, so it has to
    // be turned into an index of the row table first. A position that stands for no period gives
    // an empty list, which would also equal a level list that never opened, so pass positions that
    // do open one.
    const auto period = kalvero::periods::PeriodAtPosition(position, list.rowTable.size());
    if (!period) {
        return {};
    }
    return ToQStringList(
        kalvero::periods::OpenPeriod(list.rowTable[*period], input.name, input.style).rows);
}

// Drags the dial's pointer to the direction of a value and lets go: 0 points left, 90 down.
void TurnDialTo(kalvero::app::TArcDial* dial, double degrees) {
    // The press lands at a fixed point 45 pixels above the dial's centre at (60, 60), so the value
    // a test expects has to come from the move and release at the target. The drag ends on a
    // snapped value: towards -55, for instance, the dial comes to rest at -60.
    const QPoint target = kalvero::app::testing::PointAtDialValue(degrees);
    QTest::mousePress(dial, Qt::LeftButton, {}, QPoint(60, 15));
    QTest::mouseMove(dial, target);
    QTest::mouseRelease(dial, Qt::LeftButton, {}, target);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test opens its own window, so nothing typed,
// clicked or listed in one carries over to another and their order does not matter.
class FormListingTest : public QObject {
    Q_OBJECT

  private slots:
    void workedExampleListsTheCoreRows();
    void typedBirthDateIsListedStraightAway();
    void namesAndDateStylesFollowTheControls_data();
    void namesAndDateStylesFollowTheControls();
    void looseBondInMajorJumpsAfterTwelveGeneralPeriods_data();
    void looseBondInMajorJumpsAfterTwelveGeneralPeriods();
    void listAndClearAlternate();
    void numberOfPeriodsZeroOrBelowListsOnlyTheHeaders_data();
    void numberOfPeriodsZeroOrBelowListsOnlyTheHeaders();
    void unreadableInputStopsTheListing_data();
    void unreadableInputStopsTheListing();
    void doubleClickOpensTheSubPeriod_data();
    void doubleClickOpensTheSubPeriod();
    void doubleClickOnAHeaderKeepsTheLevelList();
    void enterOpensTheRowLikeADoubleClick();
    void dialChoosesTheStartingSign_data();
    void dialChoosesTheStartingSign();
    void dialSnapsOnRightButtonRelease();
    void aLineTellsWhenTheFieldsNoLongerGiveTheListing_data();
    void aLineTellsWhenTheFieldsNoLongerGiveTheListing();
    void aListingInUniversalTimeIsStaleOnAnotherClock_data();
    void aListingInUniversalTimeIsStaleOnAnotherClock();
};

void FormListingTest::workedExampleListsTheCoreRows() {
    // The window opens on 1 July 2020 at 9:00, far from the birth date, so a listing made from
    // that moment instead of the typed fields could not match the core's rows.
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));
    EnterWorkedExample(window);

    Click(window.find<QPushButton>("btnCalculateTavrel"));

    // Errors are compared before the rows because a failed QCOMPARE leaves the test at once: an
    // input that was refused then shows up as its own message and not as a puzzling difference
    // between lists.
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             CoreGeneralRows(WorkedExampleInput()));
}

void FormListingTest::typedBirthDateIsListedStraightAway() {
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));
    EnterWorkedExample(window);

    Click(window.find<QPushButton>("btnCalculateTavrel"));

    // The fields reached the component first, and the Julian day field followed.
    QCOMPARE(window->DateTime->GetLocalYear(), 2016);
    // Midnight at the start of 24 February 2016 is Julian day 2457442.5, and 7:33:46 is 27226 of
    // the day's 86400 seconds, or 0.31511574. Their sum is the expected text, so the local time
    // goes in without a zone offset.
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), QStringLiteral("2457442.81511574"));
    // Rows 0 to 2 are headers, so row 3 is the first period. It announces the general period and
    // its first sub-period together, which is why one row serves for both.
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3),
             QStringLiteral("Ar major and sub begin 2/24/2016"));
}

void FormListingTest::namesAndDateStylesFollowTheControls_data() {
    QTest::addColumn<bool>("longNames");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("dateStyle");

    // Each date is written in the order its style reads, and both mean the same day. The style
    // travels as an int, a type Qt Test can carry with no metatype registration, and is cast back
    // when the expected input is built.
    QTest::newRow("long names, European")
        << true << "rbEuropean"
        << "24/2/2016" << static_cast<int>(kalvero::calendar::DateStyle::European);
    QTest::newRow("short names, Scientific")
        << false << "rbScientific"
        << "2016/2/24" << static_cast<int>(kalvero::calendar::DateStyle::Scientific);
}

void FormListingTest::namesAndDateStylesFollowTheControls() {
    QFETCH(bool, longNames);
    QFETCH(QString, style);
    QFETCH(QString, date);
    QFETCH(int, dateStyle);
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));

    // The style is chosen before the date is typed because the text is read in that style:
    // 24/2/2016 read month first would ask for month 24. The button's name comes from the data
    // row, hence the lookup by a QString.
    Click(window->findChild<QRadioButton*>(style));
    // The switch starts at short names and a click flips it, so the row that expects short names
    // must leave it alone.
    if (longNames) {
        Click(window.find<kalvero::app::TSwitch>("SwitchSignLength"));
    }
    TypeInto(window.find<QLineEdit>("EditDate"), date);
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));

    QCOMPARE(window.errors(), QStringList());
    kalvero::periods::GeneralListingInput input = WorkedExampleInput();
    // The birth date in the input stays in year, month, day order whatever the style. Only the way
    // names and dates are written into the rows should differ from the worked example.
    input.style = {longNames, static_cast<kalvero::calendar::DateStyle>(dateStyle)};
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             CoreGeneralRows(input));
}

void FormListingTest::looseBondInMajorJumpsAfterTwelveGeneralPeriods_data() {
    QTest::addColumn<bool>("looseBond");

    // Twelve general periods counted from Aries end with Pisces, so the setting first shows in the
    // thirteenth: Libra, the sign opposite the start, when the bond is loosed, or Aries again when
    // it is not.
    QTest::newRow("always: Libra follows Pisces") << true;
    QTest::newRow("never: Aries follows Pisces") << false;
}

void FormListingTest::looseBondInMajorJumpsAfterTwelveGeneralPeriods() {
    QFETCH(bool, looseBond);
    OpenWindow window;
    EnterWorkedExample(window);
    if (looseBond) {
        Click(window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor"));
    }
    // Thirteen is the smallest count that tells the two settings apart at the general level. With
    // the default of twelve both rows would list the same general periods.
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QStringLiteral("13"));

    Click(window.find<QPushButton>("btnCalculateTavrel"));

    kalvero::periods::GeneralListingInput input = WorkedExampleInput();
    input.numberText = "13";
    input.looseBondMajor = looseBond;
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             CoreGeneralRows(input));
}

void FormListingTest::listAndClearAlternate() {
    OpenWindow window;
    EnterWorkedExample(window);

    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // The two buttons take turns: while a listing is shown only Clear Lists can be pressed, and
    // after clearing only the listing button can.
    QVERIFY(!window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(window.find<QPushButton>("btnClearList")->isEnabled());
    // A sub-period is opened first so that the clearing below has both list boxes to empty.
    // Without it the level list would be empty already and the later check would prove nothing.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3);
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count() > 0);

    Click(window.find<QPushButton>("btnClearList"));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 0);
    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(!window.find<QPushButton>("btnClearList")->isEnabled());

    // The next listing starts afresh and the row table follows it.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Three header rows and 150 period rows make 153. The count would be higher if the second
    // listing were added to the remains of the first.
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 153);
    // The Aries general period fills rows 3 to 13, Aries to Aquarius, so row 14 opens the Taurus
    // one. It begins 12/7/2030, which is 5400 days, or fifteen years of 360 days, after 2/24/2016.
    // A row table left over from the first listing and added to would lead to other rows.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 14);
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), 3),
             QStringLiteral("Ta L3 begins 12/7/2030, 07:33 am"));
}

void FormListingTest::numberOfPeriodsZeroOrBelowListsOnlyTheHeaders_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("zero") << "0";
    QTest::newRow("minus three") << "-3";
}

void FormListingTest::numberOfPeriodsZeroOrBelowListsOnlyTheHeaders() {
    QFETCH(QString, number);
    OpenWindow window;
    // The date and time are left as the window opens with them, because the rows expected here
    // hold no date.
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), number);

    Click(window.find<QPushButton>("btnCalculateTavrel"));

    // A count of zero or less is accepted, not refused: the headers are written and no period
    // follows. The third header row is a single space, not an empty string.
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             (QStringList{"General and Sub Period Releasings For:", "Your Name Here", " "}));
    // A list of headers alone still counts as a listing, so it has to be cleared before the next
    // one. A refused count leaves the same three rows but the opposite buttons, as
    // unreadableInputStopsTheListing checks.
    QVERIFY(!window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(window.find<QPushButton>("btnClearList")->isEnabled());
}

void FormListingTest::unreadableInputStopsTheListing_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");

    // The last column tells how far the listing got. A date or time that is refused stops it
    // before anything is written, so no rows appear, while the count is refused only after the
    // three headers are in the list.
    QTest::newRow("time: nothing is listed") << "2/24/2016"
                                             << "7:33:77 AM"
                                             << "12"
                                             << "'7:33:77 AM' is not a valid time." << 0;
    QTest::newRow("date: nothing is listed") << "2/24"
                                             << "7:33:46 AM"
                                             << "12"
                                             << "'2/24' is not a valid date." << 0;
    QTest::newRow("number: the headers stay") << "2/24/2016"
                                              << "7:33:46 AM"
                                              << "twelve"
                                              << "'twelve' is not a valid integer value." << 3;
    // This date has all its parts and could be read, but its year is one past the last supported,
    // so it gets a message about the range and not the one for an invalid date.
    QTest::newRow("year beyond 9999: nothing is listed")
        << "1/1/10000"
        << "7:33:46 AM"
        << "12"
        << "Years after 9999 are not supported." << 0;
    // 501 is the smallest count above the limit of 500. It is a readable integer, so the message
    // names the maximum, and like an unreadable count it leaves the headers standing.
    QTest::newRow("more general periods than a listing holds")
        << "2/24/2016"
        << "7:33:46 AM"
        << "501"
        << "'501' exceeds the maximum of 500 general periods." << 3;
}

void FormListingTest::unreadableInputStopsTheListing() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QFETCH(int, rows);
    OpenWindow window;
    TypeInto(window.find<QLineEdit>("EditDate"), date);
    TypeInto(window.find<QLineEdit>("EditTime"), time);
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), number);

    Click(window.find<QPushButton>("btnCalculateTavrel"));

    // The list must hold exactly this one message, so the listing has to stop at the first input
    // it refuses and report it once.
    QCOMPARE(window.errors(), QStringList{message});
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), rows);
    // A stopped listing leaves the buttons as they were, even with three header rows showing, so
    // the user can correct the field and list again without clearing.
    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(!window.find<QPushButton>("btnClearList")->isEnabled());
}

void FormListingTest::doubleClickOpensTheSubPeriod_data() {
    QTest::addColumn<int>("position");

    // The rows cover both kinds of period and both edges of the first general period: row 3 opens
    // it, row 4 is a plain sub-period, row 13 is its last one and row 14 begins the next general
    // period.
    QTest::newRow("Aries general period") << 3;
    QTest::newRow("Taurus sub") << 4;
    QTest::newRow("Aquarius sub runs past its general period") << 13;
    QTest::newRow("Taurus general period") << 14;
}

void FormListingTest::doubleClickOpensTheSubPeriod() {
    QFETCH(int, position);
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window.find<QPushButton>("btnCalculateTavrel"));

    // The window has to turn the clicked row into the same period the core finds for that
    // position. An answer off by one would open a neighbouring sign and differ from the first
    // period row on.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), position);

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")),
             CoreLevel34Rows(WorkedExampleInput(), position));
}

void FormListingTest::doubleClickOnAHeaderKeepsTheLevelList() {
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3);
    const QStringList opened = Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"));
    // Three header rows come before 151 rows of levels 3 and 4. The rows are kept so that the
    // header click below can be compared with the whole list and not just its length.
    QCOMPARE(opened.size(), 3 + 151);
    QCOMPARE(window.find<QLabel>("lblLevel3Title")->text(),
             QStringLiteral("Aries sub-period, 2/24/2016 to 5/19/2017"));

    // Row 1 is the header with the name and stands for no period. Double-clicking it must leave
    // the open list and its title as they are and raise no error.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 1);

    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")), opened);
    QCOMPARE(window.find<QLabel>("lblLevel3Title")->text(),
             QStringLiteral("Aries sub-period, 2/24/2016 to 5/19/2017"));
    QCOMPARE(window.errors(), QStringList());

    // A period row does replace the title, which shows that the header click left the lists
    // working. The Aquarius sub-period lasts 900 days and ends in June 2032, although the general
    // period holding it gives way to Taurus on 12/7/2030.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 13);
    QCOMPARE(window.find<QLabel>("lblLevel3Title")->text(),
             QStringLiteral("Aquarius sub-period, 1/11/2030 to 6/29/2032"));
    Click(window.find<QPushButton>("btnClearList"));
    // Clearing must take the title away with the rows. QString compares a null and an empty string
    // as equal, so either passes.
    QCOMPARE(window.find<QLabel>("lblLevel3Title")->text(), QString());
}

void FormListingTest::enterOpensTheRowLikeADoubleClick() {
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setFocus();
    // A key press has no position as a double click has, so the row to open is the current one. It
    // must be set, and the list given the focus, before the key is sent.
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setCurrentRow(3);

    QTest::keyClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), Qt::Key_Return);

    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 3 + 151);
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), 3),
             QStringLiteral("Ar L3 begins 2/24/2016, 07:33 am"));
}

void FormListingTest::dialChoosesTheStartingSign_data() {
    QTest::addColumn<double>("towards");
    QTest::addColumn<float>("snapped");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("firstRow");

    // The dial snaps to the nearest multiple of 30, and the rows come at it from both sides: 35
    // falls back to 30, while 140 goes on to 150. Past 180 the values turn negative, so Aquarius,
    // ten signs after Aries, is 300 degrees and reads -60.
    QTest::newRow("Aries") << 5.0 << 0.0F << "Aries"
                           << "Aries major and sub begin 2/24/2016";
    QTest::newRow("Taurus") << 35.0 << 30.0F << "Taurus"
                            << "Taurus major and sub begin 2/24/2016";
    QTest::newRow("Gemini") << 62.0 << 60.0F << "Gemini"
                            << "Gemini major and sub begin 2/24/2016";
    QTest::newRow("Cancer") << 95.0 << 90.0F << "Cancer"
                            << "Cancer major and sub begin 2/24/2016";
    QTest::newRow("Leo") << 125.0 << 120.0F << "Leo"
                         << "Leo major and sub begin 2/24/2016";
    QTest::newRow("Virgo") << 140.0 << 150.0F << "Virgo"
                           << "Virgo major and sub begin 2/24/2016";
    QTest::newRow("Libra") << 172.0 << 180.0F << "Libra"
                           << "Libra major and sub begin 2/24/2016";
    QTest::newRow("Scorpio") << -155.0 << -150.0F << "Scorpio"
                             << "Scorpio major and sub begin 2/24/2016";
    QTest::newRow("Sagittarius") << -112.0 << -120.0F << "Sagittarius"
                                 << "Sagittarius major and sub begin 2/24/2016";
    QTest::newRow("Capricorn") << -95.0 << -90.0F << "Capricorn"
                               << "Capricorn major and sub begin 2/24/2016";
    QTest::newRow("Aquarius") << -55.0 << -60.0F << "Aquarius"
                              << "Aquarius major and sub begin 2/24/2016";
    QTest::newRow("Pisces") << -25.0 << -30.0F << "Pisces"
                            << "Pisces major and sub begin 2/24/2016";
}

void FormListingTest::dialChoosesTheStartingSign() {
    QFETCH(double, towards);
    QFETCH(float, snapped);
    QFETCH(QString, sign);
    QFETCH(QString, firstRow);
    OpenWindow window;
    EnterWorkedExample(window);
    // Long names are switched on so that row 3 spells the sign out and can be told apart at a
    // glance. The label beside the dial shows the full name with or without this switch.
    Click(window.find<kalvero::app::TSwitch>("SwitchSignLength"));

    // The value and the label are checked before listing, so a fault in the dial is told apart
    // from one in handing the sign on to the listing.
    TurnDialTo(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), towards);
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), snapped);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), sign);
    Click(window.find<QPushButton>("btnCalculateTavrel"));

    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3), firstRow);
}

void FormListingTest::dialSnapsOnRightButtonRelease() {
    OpenWindow window;
    // -170 is the same direction as 190, which lies 10 degrees from Libra at 180 and 20 from
    // Scorpio at -150. The snap therefore has to work across the point where the sign of the value
    // changes, and must end at 180, not -180.
    window.find<kalvero::app::TArcDial>("ArcDialZodiac")->SetValue(-170.0F);

    // The right button is clicked below the centre, where a left click chooses Cancer. Ending on
    // Libra shows that its release only snaps the value already set and does not turn the pointer
    // to the mouse.
    QTest::mouseClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::RightButton, {},
                      QPoint(60, 100));

    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), 180.0F);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Libra"));
    // A press and release without moving at the centre keeps Libra.
    QTest::mouseClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::LeftButton, {},
                      QPoint(60, 60));
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), 180.0F);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Libra"));
    // A click below the centre chooses Cancer.
    QTest::mouseClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::LeftButton, {},
                      QPoint(60, 100));
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), 90.0F);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Cancer"));
}

void FormListingTest::aLineTellsWhenTheFieldsNoLongerGiveTheListing_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("told");
    // Each of these rows alters one input of the listing and nothing else, so an input left out of
    // the comparison fails under its own name.
    for (const char* change :
         {"date style", "long names", "loose bond", "dial", "date", "time", "name", "count"}) {
        QTest::newRow(change) << QString::fromLatin1(change) << true;
    }
    // These two rows must stay silent. The first shows that fields are compared by what they mean
    // and not by their text, the second that the line follows the present state of the fields and
    // is not a mark set by the first edit.
    QTest::newRow("the same time in another form") << "same time" << false;
    QTest::newRow("a change typed back") << "typed back" << false;
}

// With a listing shown, a change to any field it was made from is told above the lists, in the
// listing's own date style and starting sign; Clear Lists and the next listing take the line
// away.
void FormListingTest::aLineTellsWhenTheFieldsNoLongerGiveTheListing() {
    QFETCH(QString, change);
    QFETCH(bool, told);
    OpenWindow window;
    auto* line = window->findChild<QLabel*>(QStringLiteral("lblListedFor"));
    QVERIFY(line != nullptr);
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Queens 1946"));
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/14/1946"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:54:00 AM"));
    // Dragging towards -55 snaps to -60, Aquarius. A start other than the default Aries lets the
    // message below prove that it names the listing's sign.
    TurnDialTo(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), -55.0);
    QCOMPARE(window.find<QLabel>("lblChosenSign")->text(), QStringLiteral("Aquarius"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // isHidden reads the label's own state, while isVisible also depends on its parents being
    // shown. A label hidden only through a parent would not pass here.
    QVERIFY(line->isHidden());

    if (change == "date style") {
        Click(window.find<QRadioButton>("rbEuropean"));
    } else if (change == "long names") {
        Click(window.find<kalvero::app::TSwitch>("SwitchSignLength"));
    } else if (change == "loose bond") {
        Click(window.find<kalvero::app::TSwitch>("SwitchLooseBondMajor"));
    } else if (change == "dial") {
        // Turning to 0 chooses Aries, yet the message must go on naming Aquarius, the sign the
        // listing was made from.
        TurnDialTo(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), 0.0);
    } else if (change == "date") {
        TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/15/1946"));
    } else if (change == "time") {
        TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:55:00 AM"));
    } else if (change == "name") {
        TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Queens 1947"));
    } else if (change == "count") {
        TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QStringLiteral("13"));
    } else if (change == "same time") {
        TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:54 am"));
    } else {
        // The date is changed and then restored, so the line may come up after the first entry but
        // has to be gone after the second.
        TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/15/1946"));
        TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/14/1946"));
    }
    QCOMPARE(!line->isHidden(), told);
    if (!told) {
        return;
    }
    // Here the label really has to be on the screen, its parents included, which isHidden alone
    // would not show.
    QVERIFY(line->isVisible());
    // One text serves every change because it is built from the listing and not from the fields:
    // the date stays 6/14/1946 after a switch to European style, and the time stays 10:54 after
    // 10:55:00 AM is typed.
    QCOMPARE(line->text(), QStringLiteral("Listed for 6/14/1946 10:54 from Aquarius; the fields "
                                          "have changed \u2014 Clear Lists to list again"));
    // A stale listing does not free the listing button. The lists have to be cleared first, as the
    // message says.
    QVERIFY(!window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    Click(window.find<QPushButton>("btnClearList"));
    QVERIFY(line->isHidden());
    // The new listing is made from the changed fields and becomes the one they are compared with,
    // so the line stays away. In the date style row this also needs a date field that reads
    // correctly in European style, where 6/14/1946 would ask for month 14.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(window.errors(), QStringList());
    QVERIFY(line->isHidden());
}

void FormListingTest::aListingInUniversalTimeIsStaleOnAnotherClock_data() {
    QTest::addColumn<bool>("universal");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("told");
    // New York kept daylight saving time in June 1946: its clock was four hours behind.
    QTest::newRow("another zone") << true << "EditZone"
                                  << "Europe/London" << true;
    // An offset of -4 gives the same clock as New York on that June day, so the listing still
    // holds: what counts is the universal time reached, not how the zone is written.
    QTest::newRow("the same clock spelled otherwise") << true << "EditZone"
                                                      << "-4" << false;
    // A zone name cut short names no clock, so the fields cannot give the listing and the line has
    // to appear, without waiting for the name to be finished.
    QTest::newRow("a zone half typed") << true << "EditZone"
                                       << "America/New_Yo" << true;
    // The latitude has no part in turning local time into universal time, so changing it leaves
    // the listing valid.
    QTest::newRow("the latitude") << true << "EditLatitude"
                                  << "41.5" << false;
    // When periods are reckoned on the local clock the zone is not used at all, so even a move to
    // London changes nothing.
    QTest::newRow("the zone, on the local clock") << false << "EditZone"
                                                  << "Europe/London" << false;
}

// A listing reckoned in universal time is made from the local time read on the birth place's
// clock: a place that reads it on another clock no longer gives that listing.
void FormListingTest::aListingInUniversalTimeIsStaleOnAnotherClock() {
    QFETCH(bool, universal);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, told);
    OpenWindow window;
    kalvero::periods::PeriodRules rules;
    if (universal) {
        rules.reckoning = kalvero::periods::ReckoningRule::UniversalTime;
    }
    // The rules are set before the birth data is listed, so the listing is made under them. The
    // name is the same for both kinds of row; only the reckoning inside the rules differs.
    window->document().SetRules("universal", rules);
    auto* line = window->findChild<QLabel*>(QStringLiteral("lblListedFor"));
    QVERIFY(line != nullptr);
    TypeQueensBirth(window);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(window.errors(), QStringList());
    QVERIFY(line->isHidden());

    // The field is looked up inside the birth place group because its name comes from the data row
    // and is known only when the test runs.
    TypeInto(
        window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->findChild<QLineEdit*>(field),
        text);
    QCOMPARE(!line->isHidden(), told);
    // Typed back, the place gives the listing again.
    TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditZone,
             QStringLiteral("America/New_York"));
    // Both fields are typed back whichever one the row changed, so the same last check fits every
    // row: the line is hidden again, or was never shown.
    TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditLatitude,
             QStringLiteral("40.7"));
    QVERIFY(line->isHidden());
}

// QTEST_MAIN supplies main and creates the application object that widgets need before the tests
// run. The moc output is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(FormListingTest)
#include "form_listing_test.moc"
