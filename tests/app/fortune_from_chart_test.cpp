// Fortune's sign in the Moment group follows the birth chart once one is cast, and the user may
// still choose another. The expected signs come from ERFA (the chart tests' independent
// reference), not from the chart code the window uses.
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "../chart/erfa_reference.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "window_fixture.h"

using namespace kalvero::app;
using namespace kalvero::app::testing;

namespace {

const char* const kSigns[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                              "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

double Degrees360(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

// A birth in Queens, New York, on 14 June 1946: New York kept daylight saving time that summer
// (universal time = local time + 4 hours).
constexpr double kLatitude = 40.7;
constexpr double kLongitude = -73.83;
constexpr double kJune14Midnight = 2431985.5;  // 1946-06-14 0h UT (Meeus, ch. 7)

void EnterQueens(TFormTavrel& form, const QString& time) {
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditDate")), QStringLiteral("6/14/1946"));
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditTime")), time);
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetLatitudeText(QString::number(kLatitude));
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetLongitudeText(QString::number(kLongitude));
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetZoneText(QStringLiteral("America/New_York"));
}

MomentBar& Moment(OpenWindow& window) {
    return *window->periodsInTime().momentBar();
}

}  // namespace

class FortuneFromChartTest : public QObject {
    Q_OBJECT

  private slots:
    void theChartSetsFortunesSign_data();
    void theChartSetsFortunesSign();
    void theUsersChoiceStaysUntilAnotherBirthsChart();
};

void FortuneFromChartTest::theChartSetsFortunesSign_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<double>("universalHours");
    QTest::addColumn<bool>("day");
    // At 10:54 AM in June the Sun is high over New York; at 10:54 PM it is well below.
    QTest::newRow("day birth") << "10:54:00 AM" << 14.9 << true;
    QTest::newRow("night birth") << "10:54:00 PM" << 26.9 << false;
}

void FortuneFromChartTest::theChartSetsFortunesSign() {
    QFETCH(QString, time);
    QFETCH(double, universalHours);
    QFETCH(bool, day);
    const auto reference = kalvero::chart::testing::ErfaPositions(
        kJune14Midnight + universalHours / 24.0, kLatitude, kLongitude);
    // By day Fortune = Ascendant + Moon - Sun; by night the Sun and the Moon change places.
    const double fortune = day ? Degrees360(reference.ascendant + reference.moon - reference.sun)
                               : Degrees360(reference.ascendant + reference.sun - reference.moon);
    const int sign = static_cast<int>(fortune / 30.0);
    const double fromCusp = std::fmod(fortune, 30.0);
    QVERIFY2(fromCusp > 0.1 && fromCusp < 29.9,
             "the reference lies on a cusp; choose another time");

    OpenWindow window;
    EnterQueens(window.form(), time);
    QCOMPARE(Moment(window).cbFortuneSign->currentText(), QStringLiteral("The starting sign"));
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QCOMPARE(Moment(window).cbFortuneSign->currentText(), QString::fromLatin1(kSigns[sign]));
    QCOMPARE(Moment(window).FortuneSign(), std::optional<int>(sign));
    QCOMPARE(Moment(window).FortuneSignOrigin(), QStringLiteral("from the birth chart"));
    // The report of the listing says where the sign came from.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    const PeriodsReport report = window->periodsInTime().Report();
    const auto fact = std::find_if(report.facts.begin(), report.facts.end(), [](const auto& f) {
        return f.first == QStringLiteral("Fortune's sign");
    });
    QVERIFY(fact != report.facts.end());
    QCOMPARE(fact->second, QString::fromLatin1(kSigns[sign]) + ", from the birth chart");
}

void FortuneFromChartTest::theUsersChoiceStaysUntilAnotherBirthsChart() {
    OpenWindow window;
    EnterQueens(window.form(), QStringLiteral("10:54:00 AM"));
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QComboBox* choice = Moment(window).cbFortuneSign;
    const int fromChart = choice->currentIndex();
    QVERIFY(fromChart > 1);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Up);  // the user chooses the sign before it
    QCOMPARE(choice->currentIndex(), fromChart - 1);
    QCOMPARE(Moment(window).FortuneSignOrigin(), QStringLiteral("chosen by hand"));
    // Casting the same birth again keeps the user's choice.
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QCOMPARE(choice->currentIndex(), fromChart - 1);
    // Another birth's chart, with another Fortune's sign, takes over again.
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:54:00 PM"));
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QVERIFY(choice->currentIndex() != fromChart - 1);
    QCOMPARE(Moment(window).FortuneSignOrigin(), QStringLiteral("from the birth chart"));
}

QTEST_MAIN(FortuneFromChartTest)
#include "fortune_from_chart_test.moc"
