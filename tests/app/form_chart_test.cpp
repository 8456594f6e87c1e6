// The birth chart in the window: place search, the chart box, and the "Start from" choice
// turning the dial to a lot's sign.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

#include "app/entry/arc_dial.h"
#include "app/entry/dial_sectors.h"
#include "app/entry/start_from_choice.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/timeline/timeline_widget.h"
#include "app/timelords/time_lords_widget.h"
#include "app/wheel/chart_wheel_widget.h"
#include "app/wheel/period_notes_panel.h"
#include "app/wheel/planets_table.h"
#include "chart/chart.h"
#include "chart/chart_lots.h"
#include "chart/zodiac_position.h"
#include "periods/list_headers.h"
#include "periods/moment_text.h"
#include "periods/period_oracle.h"
#include "timelords/cast_birth_stack.h"
#include "timelords/change_text.h"
#include "window_fixture.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

using namespace kalvero::app;
using namespace kalvero::app::testing;

// The tests work the window through its widgets and compare what it shows with charts, lots and
// time lords that the helpers compute afresh from the core. Each slot opens its own window. Qt
// Test runs a slot once for each row of the slot with the same name and the ending _data.
class FormChartTest : public QObject {
    Q_OBJECT

  private slots:
    void searchFillsThePlaceFields();
    void lotChoiceTurnsTheDial_data();
    void lotChoiceTurnsTheDial();
    void turningTheDialByHandSelectsByHand();
    void anErrorChangesNothing_data();
    void anErrorChangesNothing();
    void aSkippedOrDoubledHourIsToldInOneSentence_data();
    void aSkippedOrDoubledHourIsToldInOneSentence();
    void castChartShowsTheWheelPlanetsAndPeriodNotes();
    void everyWayOfChoosingALotCastsAndTurnsTheDial_data();
    void everyWayOfChoosingALotCastsAndTurnsTheDial();
    void changingTheBirthMomentOrPlaceDropsTheChart_data();
    void changingTheBirthMomentOrPlaceDropsTheChart();
    void listingFromALotCastsTheChartOfTheFieldsFirst();
    void timeLordsFollowTheMomentAndTheChosenLots();
    void theTimelineHasALaneForEachChosenLot();
};

namespace {

// Must describe the same birth as the window after PutBirthPlaceInNewYork, or the expected charts
// differ from the shown ones. The hour can be changed to get another chart for the same place and
// day: 7 for the morning, 19 for the evening.
kalvero::chart::ChartInput NewYorkInput(int hour = 7) {
    kalvero::chart::ChartInput input;
    input.local = {2016, 2, 24, hour, 33, 46};
    input.latitude = 40.7;
    input.longitude = -73.83;
    input.zone = "America/New_York";
    return input;
}

// Casts anew at each call, apart from the window, so an expected value cannot come from the chart
// being tested.
kalvero::chart::Chart NewYorkChart(int hour = 7) {
    const kalvero::chart::Ephemeris ephemeris;
    return kalvero::chart::CastChart(NewYorkInput(hour), ephemeris);
}

// The sign of a lot in that chart: Fortune's and Spirit's as the chart gives them, the others
// from the lots of the chart core (the day formulas reversed by night, Paulus's Eros).
int LotSignOf(StartFrom choice) {
    // The choice must stand for a lot, because the result of LotOf is dereferenced without a
    // check.
    const kalvero::chart::Chart birthChart = NewYorkChart();
    if (choice == StartFrom::Fortune || choice == StartFrom::Spirit) {
        return choice == StartFrom::Fortune ? birthChart.fortuneSign : birthChart.spiritSign;
    }
    const kalvero::chart::Ephemeris ephemeris;
    // The lots are computed under default rules and with the mean node. A window set to other
    // rules could give other signs, so this helper suits tests that leave the rules alone.
    const auto lots = kalvero::chart::ChartLots(
        birthChart,
        kalvero::chart::PlaceBodies(ephemeris, birthChart.time.julianDay,
                                    kalvero::chart::NodeKind::Mean, false),
        kalvero::chart::LotRules{});
    // The lots are indexed by the value of their enumerator, so their order must match that of the
    // Lot enum.
    return kalvero::chart::SignOfLongitude(
        lots[static_cast<std::size_t>(*kalvero::chart::LotOf(choice))]);
}

// Takes a sign index counted from 0, where Aries is 0 and Pisces 11.
QString SignName(int sign) {
    return QString::fromUtf8(kalvero::zodiac::LongSignName(sign));
}

}  // namespace

// Goes the whole way from typed text to filled fields: the search fills the list of matches, and a
// click on a match writes its zone and coordinates into the group.
void FormChartTest::searchFillsThePlaceFields() {
    OpenWindow window;
    BirthPlaceGroup* group = window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace");
    QVERIFY(group->isVisible());
    TypeInto(group->EditPlaceSearch, QStringLiteral("Sydney"));
    // The search finishes some time after the typing, so the test waits up to ten seconds. It
    // waits for the end of the search as well as for a match, since the list could still change
    // under the item taken next.
    QTRY_VERIFY_WITH_TIMEOUT(group->ListPlaceMatches->count() >= 1 && !group->IsSearching(), 10000);
    QListWidgetItem* first = group->ListPlaceMatches->item(0);
    // Item views receive mouse events on their viewport, and visualItemRect is given in the
    // viewport's coordinates, so the click goes there and not to the list widget itself.
    QTest::mouseClick(group->ListPlaceMatches->viewport(), Qt::LeftButton, {},
                      group->ListPlaceMatches->visualItemRect(first).center());
    QCOMPARE(group->ZoneText(), QStringLiteral("Australia/Sydney"));
    // Compares the first digits alone, which leaves the precision of the stored latitude open. The
    // minus sign shows that south is negative.
    QVERIFY(group->LatitudeText().startsWith(QStringLiteral("-33.8")));
    QVERIFY(window.errors().isEmpty());
}

// The rows cover the three ways a lot is picked below: a button of its own, the button for the
// list with its first entry, and a walk through the list by keyboard. The enum travels as an int
// and is cast back in the test.
void FormChartTest::lotChoiceTurnsTheDial_data() {
    QTest::addColumn<int>("startFrom");
    QTest::newRow("Fortune") << int(StartFrom::Fortune);
    QTest::newRow("Spirit") << int(StartFrom::Spirit);
    QTest::newRow("Eros, the first in the list") << int(StartFrom::Eros);
    QTest::newRow("Basis, chosen in the list") << int(StartFrom::Basis);
}

void FormChartTest::lotChoiceTurnsTheDial() {
    QFETCH(int, startFrom);
    const auto choice = static_cast<StartFrom>(startFrom);
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    const kalvero::chart::Chart expected = NewYorkChart();
    StartFromChoice& group = *window.find<kalvero::app::StartFromChoice>("gbStartFrom");
    if (choice == StartFrom::Fortune || choice == StartFrom::Spirit) {
        Click(choice == StartFrom::Fortune ? group.rbStartFortune : group.rbStartSpirit);
    } else if (choice == StartFrom::Eros) {
        // The button alone is enough for Eros: it takes the entry the list stands on, which at the
        // start is the first.
        Click(group.rbStartLot);
    } else {
        // Steps down with the arrow key until the lot's title is current. The loop ends on that
        // title alone, so a lot used here must stand at or below the entry the list starts on.
        group.cbStartLot->setFocus();
        while (group.cbStartLot->currentText() !=
               QString::fromUtf8(kalvero::chart::LotTitle(*kalvero::chart::LotOf(choice)))) {
            QTest::keyClick(group.cbStartLot, Qt::Key_Down);
        }
        // Nobody clicked this button: choosing in the list has to check it, or the list and the
        // choice would disagree.
        QVERIFY(group.rbStartLot->isChecked());
    }
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QCOMPARE(group.Choice(), choice);
    const int sign = LotSignOf(choice);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), SignName(sign));
    // The dial keeps snapped values, so the expected sector centre is passed through the same
    // snapping before the comparison.
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(),
             SnapDialValue(SectorCentreToWrite(sign)).value);
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblFortune->text(),
             QString::fromStdString(kalvero::chart::SignPositionText(expected.lots.fortune)));
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblAscendant->text(),
             QString::fromStdString(kalvero::chart::SignPositionText(expected.ascendant)));
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblZone->text(),
             QStringLiteral("America/New_York, EST -05:00:00"));
    // 7:33:46 at five hours behind universal time is 12:33:46 UT. The label cuts the seconds off;
    // rounding would have given 12:34.
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblUniversalTime->text(),
             QStringLiteral("2/24/2016 12:33 UT"));
    // The universal date follows the date style chosen, as every date beside the lists.
    window.find<QRadioButton>("rbEuropean")->click();
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblUniversalTime->text(),
             QStringLiteral("24/2/2016 12:33 UT"));
    window.find<QRadioButton>("rbAmerican")->click();
    // The listing starts from that sign.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Rows 0 to 2 are the header: title, name and a blank row. Row 3 is therefore the first
    // period, and it must begin with the lot's sign.
    QVERIFY(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3)
                .startsWith(QString::fromUtf8(kalvero::zodiac::ShortSignName(sign))));
}

// A turn of the dial by hand must win over an earlier lot choice. If the choice stayed on Fortune,
// the next cast would turn the dial back and lose what the user set.
void FormChartTest::turningTheDialByHandSelectsByHand() {
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    QCOMPARE(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->Choice(),
             StartFrom::Fortune);
    // A real mouse click on the dial, not a call that sets its value, because the switch to "By
    // hand" has to come from the user's action.
    QTest::mouseClick(window.find<kalvero::app::TArcDial>("ArcDialZodiac"), Qt::LeftButton, {},
                      PointAtDialValue(90.0));
    QCOMPARE(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->Choice(), StartFrom::Hand);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Cancer"));
    // Casting again with "By hand" leaves the dial where the hand put it.
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Cancer"));
    // Shows that the cast did take place, so the unchanged sign above is not the result of a cast
    // that failed.
    QVERIFY(window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
}

// Each row spoils one field and leaves the others usable, so the exact message shows which check
// spoke.
void FormChartTest::anErrorChangesNothing_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown zone") << "40.7"
                                  << "Mars/Base"
                                  << "Unknown time zone 'Mars/Base'.";
    QTest::newRow("latitude beyond 90")
        << "95"
        << "UT"
        << "The latitude must lie between -90 and 90 degrees, not 95.";
    QTest::newRow("no zone") << "40.7"
                             << ""
                             << "Enter the birth place's time zone.";
}

void FormChartTest::anErrorChangesNothing() {
    QFETCH(QString, latitude);
    QFETCH(QString, zone);
    QFETCH(QString, message);
    OpenWindow window;
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->SetLatitudeText(latitude);
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")
        ->SetLongitudeText(QStringLiteral("-73.83"));
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->SetZoneText(zone);
    // Read before the click, so that a dial moved and left there by the failing choice would be
    // noticed.
    const float dialBefore = window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value();
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    QCOMPARE(window.errors(), QStringList{message});
    // The click checks "Fortune" first, but without a chart there is no sign to start from, so the
    // choice has to return to "By hand".
    QCOMPARE(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->Choice(), StartFrom::Hand);
    QCOMPARE(window.find<kalvero::app::TArcDial>("ArcDialZodiac")->Value(), dialBefore);
    QCOMPARE(window.find<QLabel>("lblSign")->text(), QStringLiteral("Aries"));
    QVERIFY(!window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
    // The cast button meets the same bad fields. Errors add up in the window's list, so the count
    // of 2 means one for the lot choice and one for this press.
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QCOMPARE(window.errors().size(), 2);
    QVERIFY(!window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
}

void FormChartTest::aSkippedOrDoubledHourIsToldInOneSentence_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("readings");  // the hour on either clock: EST is UT-5, EDT UT-4
    // New York's clocks went forward at 2:00 on 13 March 2016 and back at 2:00 on 6 November.
    QTest::newRow("skipped hour") << "3/13/2016"
                                  << "2:30:00 AM"
                                  << "does not exist in America/New_York"
                                  << "Read as EST it is 07:30 UT, read as EDT 06:30 UT.";
    // In the doubled hour 1:30 is read first at UT-4, giving 05:30 UT, and an hour later at UT-5,
    // giving 06:30 UT. Here the user can choose, so the sentence ends with the choice.
    QTest::newRow("doubled hour")
        << "11/6/2016"
        << "1:30:00 AM"
        << "occurs twice in America/New_York"
        << "The earlier reading (EDT) is 05:30 UT, the later (EST) 06:30 UT; choose earlier or "
           "later.";
}

void FormChartTest::aSkippedOrDoubledHourIsToldInOneSentence() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, told);
    QFETCH(QString, readings);
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    TypeInto(window.find<QLineEdit>("EditDate"), date);
    TypeInto(window.find<QLineEdit>("EditTime"), time);
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    // One press must give one message, with both the explanation and the readings in it.
    QCOMPARE(window.errors().size(), 1);
    const QString& message = window.errors().front();
    QVERIFY2(message.contains(told), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral(" UT.")) ||
                 message.endsWith(QStringLiteral("; choose earlier or later.")),
             qPrintable(message));
    // The message is made up of parts that may bring their own full stop; two in a row would show
    // that they were joined carelessly.
    QVERIFY2(!message.endsWith(QStringLiteral("..")), qPrintable(message));
    QVERIFY2(message.endsWith(readings), qPrintable(message));
    // Neither reading is taken silently: an ambiguous or impossible time leaves the window without
    // a chart.
    QVERIFY(!window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
}

void FormChartTest::castChartShowsTheWheelPlanetsAndPeriodNotes() {
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    // Without a chart the wheel is not even built.
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("ChartWheel")) == nullptr);
    // The dock, unlike the wheel, exists from the start and is merely hidden, so findChild gives a
    // pointer that can be used here.
    QVERIFY(!window->findChild<QDockWidget*>(QStringLiteral("ChartDock"))->isVisible());
    // Choosing Fortune casts the chart by itself; the cast button is not pressed anywhere in this
    // test.
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    const kalvero::chart::Chart expected = NewYorkChart();
    QVERIFY(window.find<ChartWheelWidget>("ChartWheel")->isVisible());
    const ChartWheelModel& wheel = window.find<ChartWheelWidget>("ChartWheel")->Model();
    QCOMPARE(wheel.risingSign, kalvero::chart::SignOfLongitude(expected.ascendant));
    QCOMPARE(wheel.points.size(), std::size_t{11});  // 7 planets, 2 nodes, 2 lots
    // The Sun of 24 February stands in Pisces, in the house counted from the rising sign.
    QCOMPARE(window.find<kalvero::app::PlanetsTable>("PlanetsPanel")->rowCount(), 7);
    QCOMPARE(window.find<kalvero::app::PlanetsTable>("PlanetsPanel")->item(0, 0)->text(),
             QStringLiteral("Sun"));
    QVERIFY(window.find<kalvero::app::PlanetsTable>("PlanetsPanel")
                ->item(0, 1)
                ->text()
                .endsWith(QStringLiteral("Pisces")));
    // Houses are counted by whole signs from the rising sign, which is house 1. With the Sun in
    // Pisces, index 11, a rising sign of 11 gives house 1 and a rising sign of 0 gives (11 - 0 +
    // 12) % 12 + 1 = 12.
    QCOMPARE(window.find<kalvero::app::PlanetsTable>("PlanetsPanel")->item(0, 4)->text(),
             QString::number((11 - wheel.risingSign + 12) % 12 + 1));
    // The Sun is of the sect in a day chart, and at 7:33 on this date it has risen in New York.
    QCOMPARE(window.find<kalvero::app::PlanetsTable>("PlanetsPanel")->item(0, 6)->text(),
             QStringLiteral("of the sect"));
    // The first period (Fortune's sign) is selected: its notes are in the panel and the tooltip.
    const int first = kalvero::periods::kFirstPeriodPosition;
    // Listing selects the first period without a click, which is why the notes panel already has
    // text to compare.
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->currentRow(), first);
    const QString notes = window.find<kalvero::app::PeriodNotesPanel>("NotesPanel")->Text();
    // The first line of the notes is the name of the period's sign; section() cuts it off at the
    // first line break.
    QCOMPARE(notes.section(QLatin1Char('\n'), 0, 0), SignName(expected.fortuneSign));
    QCOMPARE(
        RowData(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), first, Qt::ToolTipRole)
            .toString(),
        notes);
    // Row 0 belongs to the header and stands for no period, so it has no notes to show as a
    // tooltip.
    QCOMPARE(RowData(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 0, Qt::ToolTipRole)
                 .toString(),
             QString());
    // Another row: the notes follow the selection to that period's sign.
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setCurrentRow(first + 1);
    // Periods carry a sign number, which is not the index SignName expects, so it is converted
    // first. Entry 1 is the second period, shown in the row after the first.
    const int secondSign =
        *kalvero::zodiac::SignIndexOfNumber(window.form().document().Listing().periods.at(1).sign);
    QCOMPARE(window.find<kalvero::app::PeriodNotesPanel>("NotesPanel")
                 ->Text()
                 .section(QLatin1Char('\n'), 0, 0),
             SignName(secondSign));
    QCOMPARE(RowData(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), first + 1,
                     Qt::ToolTipRole)
                 .toString(),
             window.find<kalvero::app::PeriodNotesPanel>("NotesPanel")->Text());
}

// The word in each row selects the branch of the test that performs the choice; what must follow
// is the same for all three.
void FormChartTest::everyWayOfChoosingALotCastsAndTurnsTheDial_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("keyboard") << "keyboard";
    QTest::newRow("accessibility action") << "accessibility";
}

void FormChartTest::everyWayOfChoosingALotCastsAndTurnsTheDial() {
    QFETCH(QString, way);
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    QRadioButton* fortune =
        window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune;
    if (way == QStringLiteral("mouse")) {
        Click(fortune);
    } else if (way == QStringLiteral("keyboard")) {
        // "By hand" is checked; the arrow key moves to the button beside it, "Fortune".
        window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartByHand->setFocus();
        QTest::keyClick(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartByHand,
                        Qt::Key_Left);
    } else {
        // Assistive tools press the button through this interface, without a mouse or key event.
        // The interface and its actions are checked for presence first, because the lines below
        // use them directly.
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(fortune);
        QVERIFY(button != nullptr && button->actionInterface() != nullptr);
        const QStringList actions = button->actionInterface()->actionNames();
        QVERIFY(!actions.isEmpty());
        button->actionInterface()->doAction(actions.front());
    }
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QCOMPARE(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->Choice(),
             StartFrom::Fortune);
    const kalvero::chart::Chart expected = NewYorkChart();
    QVERIFY(window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
    QCOMPARE(window.find<QLabel>("lblSign")->text(), SignName(expected.fortuneSign));
    // The chart's Fortune must reach the moment bar as well as the dial, since the bar counts the
    // peaks from it.
    QCOMPARE(window->periodsInTime().momentBar()->FortuneSign(),
             std::optional<int>(expected.fortuneSign));
}

// The rows are ways to make the fields disagree with a chart already cast. After any of them the
// chart on screen would belong to another birth.
void FormChartTest::changingTheBirthMomentOrPlaceDropsTheChart_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("date typed") << "date";
    QTest::newRow("time typed") << "time";
    QTest::newRow("zone typed") << "zone";
    QTest::newRow("Now pressed") << "now";
}

void FormChartTest::changingTheBirthMomentOrPlaceDropsTheChart() {
    QFETCH(QString, change);
    OpenWindow window(Serial(2016, 2, 24, 7, 33, 46));
    PutBirthPlaceInNewYork(window);
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QVERIFY(window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
    QVERIFY(window.form().document().Chart().has_value());
    QVERIFY(window.find<ChartWheelWidget>("ChartWheel")->isVisible());
    MomentBar& moment = *window->periodsInTime().momentBar();
    // Records where the bar takes Fortune's sign from while the chart is there; the last lines
    // check that it falls back to the starting sign once the chart is gone.
    QCOMPARE(moment.FortuneSignOrigin(), QStringLiteral("from the birth chart"));

    if (change == QStringLiteral("date")) {
        TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/25/2016"));
    } else if (change == QStringLiteral("time")) {
        TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 PM"));
    } else if (change == QStringLiteral("zone")) {
        TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditZone,
                 QStringLiteral("Europe/Zurich"));
    } else {
        // The clock is moved far from the birth before the press, so that "Now" brings a different
        // moment into the fields.
        window.clock().Set(Serial(2020, 5, 1, 9, 0, 0));
        Click(window.find<QPushButton>("btnNow"));
    }

    QVERIFY(!window.find<kalvero::app::ChartBox>("gbChart")->HasChart());
    QVERIFY(!window.form().document().Chart().has_value());
    // Once built, the wheel stays in the window and is hidden, so it can still be found here,
    // unlike before the first cast.
    QVERIFY(!window.find<ChartWheelWidget>("ChartWheel")->isVisible());
    // The peaks no longer count from that chart's Fortune.
    QCOMPARE(moment.FortuneSign(), std::nullopt);
    QCOMPARE(moment.FortuneSignOrigin(), QStringLiteral("the starting sign"));
}

// Typing a new time drops the chart but leaves the dial on the old Fortune. Listing must therefore
// cast first and turn the dial before it reads the starting sign, or the periods would begin from
// the sign of the earlier birth.
void FormChartTest::listingFromALotCastsTheChartOfTheFieldsFirst() {
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    const kalvero::chart::Chart morning = NewYorkChart(7);
    const kalvero::chart::Chart evening = NewYorkChart(19);
    // Guards the test's own data: if both hours had the same Fortune, a listing from the old sign
    // would look right.
    QVERIFY2(morning.fortuneSign != evening.fortuneSign, "choose times with other Fortunes");
    QCOMPARE(window.find<QLabel>("lblSign")->text(), SignName(morning.fortuneSign));

    // Another birth moment typed over the first: listing casts its chart and starts from it.
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 PM"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QCOMPARE(window.find<QLabel>("lblSign")->text(), SignName(evening.fortuneSign));
    QVERIFY(
        RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"),
                kalvero::periods::kFirstPeriodPosition)
            .startsWith(QString::fromUtf8(kalvero::zodiac::ShortSignName(evening.fortuneSign))));
    QCOMPARE(window->periodsInTime().momentBar()->FortuneSign(),
             std::optional<int>(evening.fortuneSign));
    // 19:33:46 at UT-5 passes midnight, so the universal date is the next day: 00:33 on 25
    // February.
    QCOMPARE(window.find<kalvero::app::ChartBox>("gbChart")->lblUniversalTime->text(),
             QStringLiteral("2/25/2016 00:33 UT"));
}

namespace {

// The core's stack of the New York birth at a moment, for Fortune, Spirit and the lots given.
kalvero::timelords::TimeLordStack NewYorkStack(const QString& moment,
                                               std::vector<kalvero::chart::Lot> lots,
                                               const kalvero::periods::PeriodRules& rules = {}) {
    // The input, the mean node and the birth match those of the window's chart, so the stack can
    // stand as the expected content of its tables.
    const kalvero::chart::ChartInput input = NewYorkInput();
    const kalvero::chart::Ephemeris ephemeris;
    const kalvero::chart::Chart birthChart = kalvero::chart::CastChart(input, ephemeris);
    const kalvero::chart::ChartBodies bodies = kalvero::chart::PlaceBodies(
        ephemeris, birthChart.time.julianDay, kalvero::chart::NodeKind::Mean, false);
    kalvero::timelords::StackChoices choices;
    choices.lots = std::move(lots);
    // Must equal the number of coming changes the view asks for, because the tests compare its
    // rows with this list, up to the twentieth.
    choices.nextChanges = 20;
    return kalvero::timelords::StackOfCastBirth(
        {input, birthChart, bodies, false}, rules, ephemeris, choices,
        kalvero::periods::MomentJulianDay(kalvero::periods::ParseMomentText(moment.toStdString())));
}

// QTableWidget gives null for a cell that was never filled. Returning an empty text makes the
// comparison fail with a message instead of crashing the test.
QString Cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item == nullptr ? QString() : item->text();
}

// Names a sign in the numbering of the time lord stack, through that library's own function;
// SignName above takes the index used by the charts.
QString Sign(std::int32_t sign) {
    return QString::fromStdString(kalvero::timelords::SignName(sign));
}

}  // namespace

// Follows one view through a series of states: no chart, the birth itself, two later moments, a
// third lot, other rules, and a moment before the birth. The steps build on each other, so their
// order cannot be changed freely.
void FormChartTest::timeLordsFollowTheMomentAndTheChosenLots() {
    using kalvero::chart::Lot;
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    // The time lords have a dock of their own beside the chart's, shown with the chart; the
    // View menu shows it before.
    auto* dock = window->findChild<QDockWidget*>(QStringLiteral("TimeLordsDock"));
    QVERIFY(dock != nullptr);
    QVERIFY(!dock->isVisible());
    // The menu action shows the dock before a chart exists, which lets the test read the hint the
    // view gives in that state.
    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isVisible());
    TimeLordsWidget& view = *window.find<TimeLordsWidget>("TimeLordsView");
    QVERIFY(dock->isAncestorOf(&view));
    QVERIFY(view.lblTimeLordsHeading->text().startsWith(QStringLiteral("Cast the birth chart")));
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    QVERIFY(dock->isAncestorOf(&view));
    // Docks can share a place as tabs, and a widget on a covered tab does not count as visible.
    // The dock is raised and the pending events are handled before visibility is checked.
    dock->raise();
    QApplication::processEvents();
    QVERIFY(view.isVisible());
    // The field's moment, the birth's minute, counts as the birth.
    QCOMPARE(view.lblTimeLordsHeading->text(), QStringLiteral("At 2/24/2016 07:33, age 0"));

    MomentBar& moment = *window->periodsInTime().momentBar();
    // The field takes the date as year, month, day, while the heading shows it in the chosen
    // style. Age counts completed years: from 24 February 2016 to 17 May 2040 is 24.
    TypeInto(moment.EditMoment, QStringLiteral("2040-05-17 13:20"));
    Click(moment.btnMomentShow);
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QCOMPARE(view.lblTimeLordsHeading->text(), QStringLiteral("At 5/17/2040 13:20, age 24"));
    const auto stack =
        NewYorkStack(QStringLiteral("2040-05-17 13:20"), {Lot::Fortune, Lot::Spirit});
    // Two lots at four levels, the profected year and month, the firdaria period and
    // sub-period.
    QCOMPARE(view.tblTimeLordsInForce->rowCount(), 12);
    // Rows 0 to 3 are Fortune's levels, 4 to 7 Spirit's, 8 and 9 the profected year and month, 10
    // and 11 the firdaria. Levels are numbered from 1 in the text but from 0 in the stack, so "L4"
    // is levels[3].
    QCOMPARE(Cell(view.tblTimeLordsInForce, 0, 0), QStringLiteral("Fortune L1"));
    QCOMPARE(Cell(view.tblTimeLordsInForce, 0, 1), Sign(stack.releasing[0].periods.levels[0].sign));
    QCOMPARE(Cell(view.tblTimeLordsInForce, 7, 0), QStringLiteral("Spirit L4"));
    QCOMPARE(Cell(view.tblTimeLordsInForce, 7, 1), Sign(stack.releasing[1].periods.levels[3].sign));
    // Profection rows show the sign with its lord in brackets; the firdaria rows below name just
    // the lord.
    QCOMPARE(Cell(view.tblTimeLordsInForce, 8, 1),
             QStringLiteral("%1 (%2)").arg(
                 Sign(stack.profection.year.sign),
                 QString::fromUtf8(kalvero::timelords::LordName(stack.profection.year.lord))));
    QCOMPARE(Cell(view.tblTimeLordsInForce, 10, 1),
             QString::fromUtf8(kalvero::timelords::LordName(stack.firdaria.period.lord)));
    // The wheel shades the ruling signs and rings the ruling planets.
    const WheelRulers& rulers = window.find<ChartWheelWidget>("ChartWheel")->Rulers();
    QVERIFY(std::find(rulers.signs.begin(), rulers.signs.end(), stack.profection.year.sign) !=
            rulers.signs.end());
    QVERIFY(rulers.planets.contains(
        QString::fromUtf8(kalvero::timelords::LordName(stack.firdaria.period.lord))));
    QCOMPARE(view.tblTimeLordsNext->rowCount(), 20);
    // The first and the last row are compared, which catches a list that starts at the wrong
    // change or stops short.
    for (int row : {0, 19}) {
        const auto& change = stack.next[static_cast<std::size_t>(row)];
        QCOMPARE(Cell(view.tblTimeLordsNext, row, 1),
                 QString::fromStdString(kalvero::timelords::ChangeSubject(change)));
        QCOMPARE(Cell(view.tblTimeLordsNext, row, 3),
                 QString::fromStdString(kalvero::timelords::ChangeRuler(change, false)));
    }

    // Another moment, and Eros added from the "Lots" menu.
    TypeInto(moment.EditMoment, QStringLiteral("2071-11-02 06:05"));
    Click(moment.btnMomentShow);
    QCOMPARE(view.lblTimeLordsHeading->text(), QStringLiteral("At 11/2/2071 06:05, age 55"));
    const auto later =
        NewYorkStack(QStringLiteral("2071-11-02 06:05"), {Lot::Fortune, Lot::Spirit});
    // The fourth level is the shortest shown for a lot, so it is the one most likely to give away
    // a table that was not refreshed for the new moment.
    QCOMPARE(Cell(view.tblTimeLordsInForce, 3, 1), Sign(later.releasing[0].periods.levels[3].sign));
    QCOMPARE(Cell(view.tblTimeLordsNext, 0, 0).isEmpty(), false);
    // The menu's actions are found by the value of the enumerator, so the menu must keep the order
    // of the Lot enum. The title is checked before the action is triggered.
    QAction* eros = view.menuTimeLordsLots->actions().at(static_cast<int>(Lot::Eros));
    QCOMPARE(eros->text(), QStringLiteral("Eros"));
    eros->trigger();
    // A newly checked lot is placed after those already chosen; the order of this list is also the
    // order of the rows in the table.
    QVERIFY(window->document().ChosenLots() ==
            (std::vector<Lot>{Lot::Fortune, Lot::Spirit, Lot::Eros}));
    const auto withEros =
        NewYorkStack(QStringLiteral("2071-11-02 06:05"), {Lot::Fortune, Lot::Spirit, Lot::Eros});
    // A third lot adds four levels: 12 + 4 = 16. Its rows go in after Spirit's, at 8 to 11, and
    // push the profection down to row 12.
    QCOMPARE(view.tblTimeLordsInForce->rowCount(), 16);
    QCOMPARE(Cell(view.tblTimeLordsInForce, 8, 0), QStringLiteral("Eros L1"));
    QCOMPARE(Cell(view.tblTimeLordsInForce, 8, 1),
             Sign(withEros.releasing[2].periods.levels[0].sign));

    // Other rules in force: Eros after Valens.
    kalvero::periods::PeriodRules valens;
    valens.erosNecessity = kalvero::periods::ErosNecessityRule::Valens;
    // No button follows this call: the view has to recompute by itself when the document's rules
    // change.
    window->document().SetRules("Valens", valens);
    const auto valensEros = NewYorkStack(QStringLiteral("2071-11-02 06:05"),
                                         {Lot::Fortune, Lot::Spirit, Lot::Eros}, valens);
    // Guards the test's own data: if Eros fell in the same sign under both rules, a table left
    // unchanged would pass the next check.
    QVERIFY2(valensEros.releasing[2].lotSign != withEros.releasing[2].lotSign,
             "choose a birth whose two Eros differ");
    QCOMPARE(Cell(view.tblTimeLordsInForce, 8, 1),
             Sign(valensEros.releasing[2].periods.levels[0].sign));

    // A moment before the birth: the view says so and shows no lords.
    TypeInto(moment.EditMoment, QStringLiteral("2000-01-01 00:00"));
    Click(moment.btnMomentShow);
    QVERIFY2(view.lblTimeLordsHeading->text().contains(QStringLiteral("before the birth")),
             qPrintable(view.lblTimeLordsHeading->text()));
    // The rows of the previous moment must go, or lords of 2071 would stand under a heading about
    // the year 2000. The case is told in the heading and is not reported as an error.
    QCOMPARE(view.tblTimeLordsInForce->rowCount(), 0);
    QVERIFY(window.errors().isEmpty());
}

void FormChartTest::theTimelineHasALaneForEachChosenLot() {
    using kalvero::chart::Lot;
    namespace oracle = kalvero::periods::oracle;
    OpenWindow window;
    PutBirthPlaceInNewYork(window);
    Click(window.find<kalvero::app::StartFromChoice>("gbStartFrom")->rbStartFortune);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    // The widget is held for the whole test, but its Model() is asked again after each change, as
    // the lanes come and go.
    const TimelineWidget& timeline = *window->periodsInTime().timeline();
    QCOMPARE(timeline.Model().lanes.size(), std::size_t{2});
    QCOMPARE(timeline.Model().lanes[0].title, QStringLiteral("Fortune"));
    QCOMPARE(timeline.Model().lanes[1].title, QStringLiteral("Spirit"));

    QAction* eros = window.find<TimeLordsWidget>("TimeLordsView")
                        ->menuTimeLordsLots->actions()
                        .at(int(Lot::Eros));
    // Checking a lot in the time lords' menu must also reach the timeline, since both show the
    // lots chosen in the document.
    eros->trigger();
    QCOMPARE(timeline.Model().lanes.size(), std::size_t{3});
    // This reference points into the current model, so it is used up to the change of date style
    // and not after; from there on the test asks for the model again.
    const TimelineLane& lane = timeline.Model().lanes[2];
    QCOMPARE(lane.title, QStringLiteral("Eros"));
    // Twelve general periods from Eros's sign, each as long as its sign's years of 360 days,
    // the 10th sign from Fortune's a major peak.
    const int erosSign = LotSignOf(StartFrom::Eros);
    const int fortuneSign = NewYorkChart().fortuneSign;
    // The lanes must begin at the same Julian day as the listing, because they share its time
    // axis.
    const double birth = window->document().Listing().frame.birthJulianDay;
    QCOMPARE(lane.periods.size(), std::size_t{12});
    double begins = birth;
    for (int k = 0; k < 12; ++k) {
        const TimelinePeriod& period = lane.periods[static_cast<std::size_t>(k)];
        // Signs follow one another and wrap round: after Pisces, 11, comes Aries, 0. Twelve
        // periods therefore visit each sign once.
        const int sign = (erosSign + k) % 12;
        QCOMPARE(period.signIndex, sign);
        // The allowed difference is a millionth of a day, about a tenth of a second, which leaves
        // room for rounding as the lengths are added up.
        QVERIFY(std::abs(period.begins - begins) < 1e-6);
        // Compares two truth values, so a major peak is demanded at the tenth sign and forbidden
        // at the other eleven. With Fortune in 5 the peak is sign 2: (2 - 5 + 12) % 12 = 9. Adding
        // 12 keeps the remainder from being negative.
        QCOMPARE(period.marks.peak == PeakMark::Major, (sign - fortuneSign + 12) % 12 == 9);
        // The next period begins where this one ends. A sign of 15 years, for example, lasts 15 *
        // 360 = 5400 days.
        begins += static_cast<double>(oracle::Years(sign)) * 360.0;
    }
    // The lanes are drawn under the sub-periods, on the listing's time axis.
    QVERIFY(timeline.LaneBand(2).top() > timeline.SubBand().bottom());
    QVERIFY(!timeline.ToImage().isNull());
    // The lanes' dates follow the date style chosen, as the band's above them do.
    window.find<QRadioButton>("rbEuropean")->click();
    QCOMPARE(timeline.Model().lanes[2].periods[0].beginsText, QStringLiteral("24/2/2016 07:33"));
    QCOMPARE(timeline.Model().generals[0].period.beginsText, QStringLiteral("24/2/2016 07:33"));
    window.find<QRadioButton>("rbAmerican")->click();
    // Unchecking Eros takes its lane away.
    eros->trigger();
    QCOMPARE(timeline.Model().lanes.size(), std::size_t{2});
}

// Supplies main() with the QApplication that the widgets need; the moc output follows because the
// test class is declared in this source file.
QTEST_MAIN(FormChartTest)
#include "form_chart_test.moc"
