// "List Periods" and the drill-down, driven by typing into the fields, clicking the buttons,
// turning the dial and double-clicking rows.
#include <QPushButton>
#include <QRadioButton>

#include "app/arc_dial.h"
#include "app/toggle_switch.h"
#include "astro/kest_date_time.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Rows;
using kalvero::app::testing::Serial;
using kalvero::app::testing::TypeInto;

namespace {

const QString k8 = QStringLiteral("        ");
const QString k5 = QStringLiteral("     ");

// The worked example typed in on a day other than the birth date: Your Name Here, 24 February
// 2016 at 7:33:46 AM, Aries, twelve general periods, short names, no loosing in the general
// periods, American style.
void EnterWorkedExample(OpenWindow& window) {
    TypeInto(window->EditDate, QStringLiteral("2/24/2016"));
    TypeInto(window->EditTime, QStringLiteral("7:33:46 AM"));
}

// Drags the dial's pointer to the direction of a value and lets go: 0 points left, 90 down.
void TurnDialTo(kalvero::app::TArcDial* dial, double degrees) {
    const QPoint target = kalvero::app::testing::PointAtDialValue(degrees);
    QTest::mousePress(dial, Qt::LeftButton, {}, QPoint(60, 15));
    QTest::mouseMove(dial, target);
    QTest::mouseRelease(dial, Qt::LeftButton, {}, target);
}

}  // namespace

class FormListingTest : public QObject {
    Q_OBJECT

  private slots:
    void workedExampleListsItsRows_data();
    void workedExampleListsItsRows();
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
};

void FormListingTest::workedExampleListsItsRows_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("row");

    QTest::newRow("title") << 0 << "General and Sub Period Releasings For:";
    QTest::newRow("name") << 1 << "Your Name Here";
    QTest::newRow("blank") << 2 << " ";
    QTest::newRow("Aries general period") << 3 << "Ar major and sub begin 2/24/2016";
    QTest::newRow("first sub-period row") << 4 << k8 + "Ta sub begins 5/19/2017";
    QTest::newRow("Gemini sub") << 5 << k8 + "Ge sub begins 1/14/2018";
    QTest::newRow("Cancer sub") << 6 << k8 + "Cn sub begins 9/6/2019";
    QTest::newRow("Leo sub") << 7 << k8 + "Le sub begins 9/25/2021";
    QTest::newRow("Virgo sub") << 8 << k8 + "Vi sub begins 4/18/2023";
    QTest::newRow("Libra sub") << 9 << k8 + "Li sub begins 12/8/2024";
    QTest::newRow("Scorpio sub") << 10 << k8 + "Sc sub begins 8/5/2025";
    QTest::newRow("Sagittarius sub") << 11 << k8 + "Sa sub begins 10/29/2026";
    QTest::newRow("Capricorn sub") << 12 << k8 + "Cp sub begins 10/24/2027";
    QTest::newRow("Aquarius sub") << 13 << k8 + "Aq sub begins 1/11/2030";
    QTest::newRow("Taurus general period") << 14 << "Ta major and sub begin 12/7/2030";
    QTest::newRow("Gemini general period") << 20 << "Ge major and sub begin 10/26/2038";
    QTest::newRow("twelfth Gemini sub") << 31 << k8 + "Ta sub begins 6/29/2055";
    QTest::newRow("bond loosed to Sagittarius") << 32 << k8 + "Sa sub begins 2/24/2056";
    QTest::newRow("then Capricorn") << 33 << k8 + "Cp sub begins 2/18/2057";
    QTest::newRow("Cancer general period") << 34 << "Cn major and sub begin 7/13/2058";
}

void FormListingTest::workedExampleListsItsRows() {
    QFETCH(int, position);
    QFETCH(QString, row);
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));
    EnterWorkedExample(window);

    Click(window->btnCalculateTavrel);

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(window->ListBoxTavrel->count(), 153);
    QCOMPARE(window->ListBoxTavrel->item(position)->text(), row);
}

void FormListingTest::typedBirthDateIsListedStraightAway() {
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));
    EnterWorkedExample(window);

    Click(window->btnCalculateTavrel);

    // The fields reached the component first, and the Julian day field followed.
    QCOMPARE(window->DateTime->GetLocalYear(), 2016);
    QCOMPARE(window->EditJD->text(), QStringLiteral("2457442.81511574"));
    QCOMPARE(window->ListBoxTavrel->item(3)->text(),
             QStringLiteral("Ar major and sub begin 2/24/2016"));
}

void FormListingTest::namesAndDateStylesFollowTheControls_data() {
    QTest::addColumn<bool>("longNames");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("sub");

    QTest::newRow("long names, European")
        << true << "rbEuropean"
        << "24/2/2016"
        << "Aries major and sub begin 24/2/2016" << k8 + "Taurus sub begins 19/5/2017";
    QTest::newRow("short names, Scientific")
        << false << "rbScientific"
        << "2016/2/24"
        << "Ar major and sub begin 2016/2/24" << k8 + "Ta sub begins 2017/5/19";
}

void FormListingTest::namesAndDateStylesFollowTheControls() {
    QFETCH(bool, longNames);
    QFETCH(QString, style);
    QFETCH(QString, date);
    QFETCH(QString, general);
    QFETCH(QString, sub);
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));

    Click(window->findChild<QRadioButton*>(style));
    if (longNames) {
        Click(window->SwitchSignLength);
    }
    TypeInto(window->EditDate, date);
    TypeInto(window->EditTime, QStringLiteral("7:33:46 AM"));
    Click(window->btnCalculateTavrel);

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(window->ListBoxTavrel->item(3)->text(), general);
    QCOMPARE(window->ListBoxTavrel->item(4)->text(), sub);
}

void FormListingTest::looseBondInMajorJumpsAfterTwelveGeneralPeriods_data() {
    QTest::addColumn<bool>("looseBond");
    QTest::addColumn<QString>("thirteenth");

    QTest::newRow("always: Libra follows Pisces") << true << "Li major and sub begin 2/14/2224";
    QTest::newRow("never: Aries follows Pisces") << false << "Ar major and sub begin 2/14/2224";
}

void FormListingTest::looseBondInMajorJumpsAfterTwelveGeneralPeriods() {
    QFETCH(bool, looseBond);
    QFETCH(QString, thirteenth);
    OpenWindow window;
    EnterWorkedExample(window);
    if (looseBond) {
        Click(window->SwitchLooseBondMajor);
    }
    TypeInto(window->EditNumMajPeriods, QStringLiteral("13"));

    Click(window->btnCalculateTavrel);

    QStringList generalRows;
    for (const QString& row : Rows(window->ListBoxTavrel)) {
        if (row.contains(QStringLiteral(" major and sub begin "))) {
            generalRows.append(row);
        }
    }
    QCOMPARE(generalRows.size(), 13);
    QCOMPARE(generalRows.at(11), QStringLiteral("Pi major and sub begin 4/17/2212"));
    QCOMPARE(generalRows.at(12), thirteenth);
}

void FormListingTest::listAndClearAlternate() {
    OpenWindow window;
    EnterWorkedExample(window);

    Click(window->btnCalculateTavrel);
    QVERIFY(!window->btnCalculateTavrel->isEnabled());
    QVERIFY(window->btnClearList->isEnabled());
    DoubleClickRow(window->ListBoxTavrel, 3);
    QVERIFY(window->ListBoxLevel3->count() > 0);

    Click(window->btnClearList);
    QCOMPARE(window->ListBoxTavrel->count(), 0);
    QCOMPARE(window->ListBoxLevel3->count(), 0);
    QVERIFY(window->btnCalculateTavrel->isEnabled());
    QVERIFY(!window->btnClearList->isEnabled());

    // The next listing starts afresh and the row table follows it.
    Click(window->btnCalculateTavrel);
    QCOMPARE(window->ListBoxTavrel->count(), 153);
    DoubleClickRow(window->ListBoxTavrel, 14);
    QCOMPARE(window->ListBoxLevel3->item(3)->text(),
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
    TypeInto(window->EditNumMajPeriods, number);

    Click(window->btnCalculateTavrel);

    QCOMPARE(Rows(window->ListBoxTavrel),
             (QStringList{"General and Sub Period Releasings For:", "Your Name Here", " "}));
    QVERIFY(!window->btnCalculateTavrel->isEnabled());
    QVERIFY(window->btnClearList->isEnabled());
}

void FormListingTest::unreadableInputStopsTheListing_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");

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
    QTest::newRow("year beyond 9999: nothing is listed")
        << "1/1/10000"
        << "7:33:46 AM"
        << "12"
        << "Years after 9999 are not supported." << 0;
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
    TypeInto(window->EditDate, date);
    TypeInto(window->EditTime, time);
    TypeInto(window->EditNumMajPeriods, number);

    Click(window->btnCalculateTavrel);

    QCOMPARE(window.errors(), QStringList{message});
    QCOMPARE(window->ListBoxTavrel->count(), rows);
    QVERIFY(window->btnCalculateTavrel->isEnabled());
    QVERIFY(!window->btnClearList->isEnabled());
}

void FormListingTest::doubleClickOpensTheSubPeriod_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rowsBelowHeaders");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("row");

    QTest::newRow("Aries: first level-3 row")
        << 3 << 151 << 3 << "Ar L3 begins 2/24/2016, 07:33 am";
    QTest::newRow("Aries: first level-4 row")
        << 3 << 151 << 4 << k5 + "Ar L4 begins 2/24/2016, 07:33 am";
    QTest::newRow("Aries: second level-4 row")
        << 3 << 151 << 5 << k5 + "Ta L4 begins 2/27/2016, 10:33 am";
    QTest::newRow("Aries: third level-4 row")
        << 3 << 151 << 6 << k5 + "Ge L4 begins 2/29/2016, 02:33 am";
    QTest::newRow("Aquarius sub runs past its general period")
        << 13 << 21 + 263 << 3 + 21 + 263 - 1 << k5 + "Aq L4 begins 7/19/2032, 12:33 pm";
    QTest::newRow("Taurus sub") << 4 << 6 + 71 << 3 << "Ta L3 begins 5/19/2017, 07:33 am";
}

void FormListingTest::doubleClickOpensTheSubPeriod() {
    QFETCH(int, position);
    QFETCH(int, rowsBelowHeaders);
    QFETCH(int, at);
    QFETCH(QString, row);
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window->btnCalculateTavrel);

    DoubleClickRow(window->ListBoxTavrel, position);

    QCOMPARE(window.errors(), QStringList());
    const QStringList level34 = Rows(window->ListBoxLevel3);
    QCOMPARE(level34.mid(0, 3),
             (QStringList{"Level 3 - 4 Releasings For:", "Your Name Here", " "}));
    QCOMPARE(level34.size(), 3 + rowsBelowHeaders);
    QCOMPARE(level34.at(at), row);
}

void FormListingTest::doubleClickOnAHeaderKeepsTheLevelList() {
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window->btnCalculateTavrel);
    DoubleClickRow(window->ListBoxTavrel, 3);
    const QStringList opened = Rows(window->ListBoxLevel3);
    QCOMPARE(opened.size(), 3 + 151);
    QCOMPARE(window->lblLevel3Title->text(),
             QStringLiteral("Aries sub-period, 2/24/2016 to 5/19/2017"));

    DoubleClickRow(window->ListBoxTavrel, 1);

    QCOMPARE(Rows(window->ListBoxLevel3), opened);
    QCOMPARE(window->lblLevel3Title->text(),
             QStringLiteral("Aries sub-period, 2/24/2016 to 5/19/2017"));
    QCOMPARE(window.errors(), QStringList());

    DoubleClickRow(window->ListBoxTavrel, 13);
    QCOMPARE(window->lblLevel3Title->text(),
             QStringLiteral("Aquarius sub-period, 1/11/2030 to 6/29/2032"));
    Click(window->btnClearList);
    QCOMPARE(window->lblLevel3Title->text(), QString());
}

void FormListingTest::enterOpensTheRowLikeADoubleClick() {
    OpenWindow window;
    EnterWorkedExample(window);
    Click(window->btnCalculateTavrel);
    window->ListBoxTavrel->setFocus();
    window->ListBoxTavrel->setCurrentRow(3);

    QTest::keyClick(window->ListBoxTavrel, Qt::Key_Return);

    QCOMPARE(window->ListBoxLevel3->count(), 3 + 151);
    QCOMPARE(window->ListBoxLevel3->item(3)->text(),
             QStringLiteral("Ar L3 begins 2/24/2016, 07:33 am"));
}

void FormListingTest::dialChoosesTheStartingSign_data() {
    QTest::addColumn<double>("towards");
    QTest::addColumn<float>("snapped");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("firstRow");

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
    Click(window->SwitchSignLength);

    TurnDialTo(window->ArcDialZodiac, towards);
    QCOMPARE(window->ArcDialZodiac->Value(), snapped);
    QCOMPARE(window->lblSign->text(), sign);
    Click(window->btnCalculateTavrel);

    QCOMPARE(window->ListBoxTavrel->item(3)->text(), firstRow);
}

void FormListingTest::dialSnapsOnRightButtonRelease() {
    OpenWindow window;
    window->ArcDialZodiac->SetValue(-170.0F);

    QTest::mouseClick(window->ArcDialZodiac, Qt::RightButton, {}, QPoint(60, 100));

    QCOMPARE(window->ArcDialZodiac->Value(), 180.0F);
    QCOMPARE(window->lblSign->text(), QStringLiteral("Libra"));
    // A press and release without moving at the centre keeps Libra.
    QTest::mouseClick(window->ArcDialZodiac, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(window->ArcDialZodiac->Value(), 180.0F);
    QCOMPARE(window->lblSign->text(), QStringLiteral("Libra"));
    // A click below the centre chooses Cancer.
    QTest::mouseClick(window->ArcDialZodiac, Qt::LeftButton, {}, QPoint(60, 100));
    QCOMPARE(window->ArcDialZodiac->Value(), 90.0F);
    QCOMPARE(window->lblSign->text(), QStringLiteral("Cancer"));
}

QTEST_MAIN(FormListingTest)
#include "form_listing_test.moc"
