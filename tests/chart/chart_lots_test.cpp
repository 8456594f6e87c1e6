/*
 * Checks the lots computed for real births against a second, independent working of the same
 * formulas. CastChart supplies the Ascendant, the sect and the two lights, and PlaceBodies the
 * planets for the same Julian day. WorkLots and ChartLots both start from these values, so a
 * difference between them points to the formulas and not to the ephemeris. Each birth is run with
 * both formulas for Eros and Necessity, and must have at least one lot whose sum leaves 0 to 360,
 * so that the reduction is exercised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/chart.h"
#include "chart/chart_lots.h"

namespace kalvero::chart {
namespace {

// The lots of real charts, worked again here from the chart's own positions with the cited
// formulas ("from A to B, and the same from the Ascendant"; by night the other way round).
struct Worked {
    std::array<double, kLotCount> lots{};
    bool wraps = false;  // some lot's sum left 0 to 360 before it was reduced
};

Worked WorkLots(const Chart& chart, const ChartBodies& bodies, ErosNecessityFormula formula) {
    Worked worked;
    const bool night = chart.sect == Sect::Night;
    // Notes whether the raw sum left the circle before bringing it back. The second fmod is for
    // negative sums: -30 stays -30 after the first, then becomes 330.
    const auto reduce = [&](double sum) {
        worked.wraps = worked.wraps || sum < 0.0 || sum >= 360.0;
        return std::fmod(std::fmod(sum, 360.0) + 360.0, 360.0);
    };
    // With the Ascendant at 350, from 10 to 50 gives 390, so 30, by day; by night the arc is
    // reversed and gives 310.
    const auto lot = [&](double from, double to) {
        return reduce(chart.ascendant + (night ? from - to : to - from));
    };
    const auto planet = [&](Planet p) { return PlaceOf(bodies.planets, p).longitude; };
    // Fortune and Spirit come first because most of the other lots are measured from one of them.
    const double fortune = lot(chart.sun, chart.moon);
    const double spirit = lot(chart.moon, chart.sun);
    auto& l = worked.lots;
    l[static_cast<std::size_t>(Lot::Fortune)] = fortune;
    l[static_cast<std::size_t>(Lot::Spirit)] = spirit;
    const bool paulus = formula == ErosNecessityFormula::Paulus;
    l[static_cast<std::size_t>(Lot::Eros)] =
        paulus ? lot(spirit, planet(Planet::Venus)) : lot(fortune, spirit);
    l[static_cast<std::size_t>(Lot::Necessity)] =
        paulus ? lot(planet(Planet::Mercury), fortune) : lot(spirit, fortune);
    l[static_cast<std::size_t>(Lot::Courage)] = lot(planet(Planet::Mars), fortune);
    l[static_cast<std::size_t>(Lot::Victory)] = lot(spirit, planet(Planet::Jupiter));
    l[static_cast<std::size_t>(Lot::Nemesis)] = lot(planet(Planet::Saturn), fortune);
    // Basis takes the shorter arc between the two, whichever comes first, so it does not reverse
    // by night. Spirit at 350 and Fortune at 20 are 330 apart one way and 30 the other; 30 is
    // added.
    const double apart = std::fmod(spirit - fortune + 360.0, 360.0);
    l[static_cast<std::size_t>(Lot::Basis)] =
        reduce(chart.ascendant + std::min(apart, 360.0 - apart));
    // Here night changes the light and the degree, not the direction: by day from the Sun to 19°
    // Aries, by night from the Moon to 33°, which is 3° Taurus.
    l[static_cast<std::size_t>(Lot::Exaltation)] = night
                                                       ? reduce(chart.ascendant + 33.0 - chart.moon)
                                                       : reduce(chart.ascendant + 19.0 - chart.sun);
    return worked;
}

struct BirthCase {
    const char* name;
    CivilDateTime local;
    double latitude, longitude;
    const char* zone;
    Sect sect;
};

class ChartLotsTable : public ::testing::TestWithParam<BirthCase> {};

TEST_P(ChartLotsTable, AgreeWithTheFormulasOnTheChartsOwnPlanets) {
    const BirthCase& c = GetParam();
    ChartInput input;
    input.local = c.local;
    input.latitude = c.latitude;
    input.longitude = c.longitude;
    input.zone = c.zone;
    const Ephemeris ephemeris;
    const Chart chart = CastChart(input, ephemeris);
    // WorkLots reads the sect from the chart, so a wrong sect would affect both sides alike and go
    // unnoticed without this check.
    ASSERT_EQ(chart.sect, c.sect);
    const ChartBodies bodies = PlaceBodies(ephemeris, chart.time.julianDay, NodeKind::Mean, false);
    bool wraps = false;
    for (const auto formula : {ErosNecessityFormula::Paulus, ErosNecessityFormula::Valens}) {
        const Worked worked = WorkLots(chart, bodies, formula);
        wraps = wraps || worked.wraps;
        const auto lots = ChartLots(chart, bodies, {true, formula});
        for (const Lot lot : kAllLots) {
            EXPECT_NEAR(lots[static_cast<std::size_t>(lot)],
                        worked.lots[static_cast<std::size_t>(lot)], 1e-9)
                << LotKey(lot);
        }
        EXPECT_EQ(ChartLotSign(chart, bodies, Lot::Nemesis, {true, formula}),
                  static_cast<int>(worked.lots[static_cast<std::size_t>(Lot::Nemesis)] / 30.0));
    }
    // Fortune and Spirit as the chart gives them.
    const auto lots = ChartLots(chart, bodies, {});
    EXPECT_DOUBLE_EQ(lots[static_cast<std::size_t>(Lot::Fortune)], chart.lots.fortune);
    EXPECT_DOUBLE_EQ(lots[static_cast<std::size_t>(Lot::Spirit)], chart.lots.spirit);
    EXPECT_TRUE(wraps) << "each birth here has a lot that passes through 0°";
}

// The last argument names each test after its birth. GoogleTest allows only letters, digits and
// underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Births, ChartLotsTable,
    ::testing::Values(
        BirthCase{
            "DayQueens", {1946, 6, 14, 10, 54, 0}, 40.7, -73.83, "America/New_York", Sect::Day},
        BirthCase{"NightParis", {1980, 11, 3, 23, 40, 0}, 48.85, 2.35, "Europe/Paris", Sect::Night},
        BirthCase{"DayAriesRisingSydney",
                  {2001, 3, 21, 8, 30, 0},
                  -33.87,
                  151.21,
                  "Australia/Sydney",
                  Sect::Day}),
    [](const ::testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::chart
