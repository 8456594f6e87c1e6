/*
 * Casts one night birth in London and checks the time lords that StackOfCastBirth finds for it at
 * chosen moments. CastLondon prepares the input, chart and bodies once, and its At method asks for
 * a stack under given rules. Each test then changes one rule or input at a time and compares the
 * result with dates from the oracle or with signs worked out from the chart.
 */
#include "timelords/cast_birth_stack.h"

#include <gtest/gtest.h>

#include <cmath>

#include "life_oracle.h"

namespace kalvero::timelords {
namespace {

// A night birth near the first quarter Moon: 4 March 1990, 23:00 in London (GMT).
constexpr oracle::Birth kLondon{1990, 3, 4, 23, 0};

// The steps of the constructor build on each other: the chart needs the filled input, and the
// bodies need the Julian day of the finished chart.
struct CastLondon {
    CastLondon() {
        input.local = {kLondon.year, kLondon.month, kLondon.day, kLondon.hour, kLondon.minute, 0};
        input.latitude = 51.5;
        input.longitude = -0.12;
        input.zone = "Europe/London";
        chart = chart::CastChart(input, ephemeris);
        bodies = chart::PlaceBodies(ephemeris, chart.time.julianDay, chart::NodeKind::Mean, false);
    }
    TimeLordStack At(const periods::PeriodRules& rules, double moment) const {
        StackChoices choices;
        // Fortune is the only lot asked for, so the tests find it at releasing.at(0).
        choices.lots = {chart::Lot::Fortune};
        return StackOfCastBirth({input, chart, bodies, false}, rules, ephemeris, choices, moment);
    }

    chart::Ephemeris ephemeris;
    chart::ChartInput input;
    chart::Chart chart;
    chart::ChartBodies bodies;
};

// Gives the sign as 0 to 11 for longitudes outside the circle too. For -45 the inner fmod keeps
// -45, adding 360 gives 315, and 315 / 30 = 10.5 is sign 10. The outer fmod takes 360 back to 0.
int SignOf(double longitude) {
    return static_cast<int>(
        std::floor(std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0) / 30.0));
}

TEST(StackOfCastBirth, YearsProfectionsAndFirdariaFollowTheRules) {
    const CastLondon london;
    ASSERT_EQ(london.chart.sect, chart::Sect::Night);
    const double moment = oracle::Moment(2030, 6, 1, 12, 0);  // in the 41st year of life

    const TimeLordStack byBirthday = london.At({}, moment);
    EXPECT_EQ(byBirthday.age, 40);
    EXPECT_NEAR(byBirthday.profection.year.begins, oracle::Birthday(kLondon, 40), 1e-6);
    // The profected sign moves on by one each year, so after 40 years it is 40 % 12 = 4 signs past
    // the Ascendant.
    EXPECT_EQ(byBirthday.profection.year.sign, (SignOf(london.chart.ascendant) + 40) % 12);
    // By night: Moon 9, Saturn 11, Jupiter 12 and Mars 7 years, then the Sun (nodes last).
    EXPECT_EQ(byBirthday.firdaria.period.lord, Lord::Sun);

    periods::PeriodRules nodesAfterMars;
    nodesAfterMars.firdaria = periods::FirdariaRule::NodesAfterMarsByNight;
    const TimeLordStack withNodes = london.At(nodesAfterMars, moment);
    // The first four periods end at 9 + 11 + 12 + 7 = 39 years. At age 40 the Sun rules if the
    // nodes come last, but here the North Node holds years 39 to 42.
    EXPECT_EQ(withNodes.firdaria.period.lord, Lord::NorthNode);
    EXPECT_FALSE(withNodes.firdaria.subPeriod.has_value());

    periods::PeriodRules solarReturns;
    solarReturns.lifeYears = periods::LifeYearRule::SolarReturn;
    const double returned = london.At(solarReturns, moment).profection.year.begins;
    // The solar return must differ from the calendar birthday by more than a minute, which shows
    // that the rule was used, and by less than two days, which shows that it is the same year.
    EXPECT_GT(std::abs(returned - oracle::Birthday(kLondon, 40)), 1.0 / 1440.0);
    EXPECT_LT(std::abs(returned - oracle::Birthday(kLondon, 40)), 2.0);
}

TEST(StackOfCastBirth, FortuneIsReversedByNightOnlyWhenTheChartAndTheRulesSay) {
    CastLondon london;
    const double moment = oracle::Moment(2000, 1, 1);
    const chart::Chart& c = london.chart;
    // Fortune: Ascendant + Moon - Sun by day, + Sun - Moon reversed by night.
    const int dayFormula = SignOf(c.ascendant + c.moon - c.sun);
    const int reversed = SignOf(c.ascendant + c.sun - c.moon);
    // If both formulas fell in the same sign, the checks below could not tell which one was used.
    ASSERT_NE(dayFormula, reversed);
    EXPECT_EQ(london.At({}, moment).releasing.at(0).lotSign, reversed);
    periods::PeriodRules dayFormulas;
    dayFormulas.nightLots = periods::NightLotsRule::DayFormula;
    EXPECT_EQ(london.At(dayFormulas, moment).releasing.at(0).lotSign, dayFormula);
    // Only the input changes and the chart is not cast again. Either this switch or the rule above
    // is enough to bring back the day formula.
    london.input.reverseAtNight = false;
    EXPECT_EQ(london.At({}, moment).releasing.at(0).lotSign, dayFormula);
}

}  // namespace
}  // namespace kalvero::timelords
