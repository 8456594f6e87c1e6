// What a chart refuses: places off the globe, moments outside the ephemeris, the poles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/chart.h"
#include "chart/chart_errors.h"

namespace kalvero::chart {
namespace {

// Each test starts from a valid noon chart for London and changes a field or two, so a refusal can
// be traced to that change.
class ChartRefuses : public ::testing::Test {
  protected:
    static ChartInput Valid() {
        ChartInput input;
        input.local = {2000, 1, 1, 12, 0, 0};
        input.latitude = 51.5;
        input.longitude = -0.1;
        input.zone = "Europe/London";
        return input;
    }
    Ephemeris ephemeris_;
};

TEST_F(ChartRefuses, CoordinatesOffTheGlobe) {
    ChartInput input = Valid();
    input.latitude = 90.5;
    EXPECT_THROW(CastChart(input, ephemeris_), ECoordinateOutOfRange);
    input = Valid();
    input.longitude = -180.25;
    try {
        CastChart(input, ephemeris_);
        FAIL();
    } catch (const ECoordinateOutOfRange& error) {
        EXPECT_STREQ(error.what(),
                     "The longitude must lie between -180 and 180 degrees, not -180.25");
    }
    input = Valid();
    // NaN compares false with both bounds, so a test for "below -90 or above 90" would let it
    // through; it has to be refused all the same.
    input.latitude = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(CastChart(input, ephemeris_), ECoordinateOutOfRange);
}

TEST_F(ChartRefuses, APoleHasNoAscendant) {
    ChartInput input = Valid();
    // -90 is a valid latitude, so the error is not the coordinate one: it is the chart that cannot
    // be worked out there.
    input.latitude = -90.0;
    EXPECT_THROW(CastChart(input, ephemeris_), EEphemerisRange);
}

TEST_F(ChartRefuses, MomentsOutsideTheWholeEphemeris) {
    ChartInput input = Valid();
    // In UT the clock time needs no zone rules, which leaves the year as the only cause of a
    // refusal.
    input.zone = "UT";
    input.local.year = -3100;
    EXPECT_THROW(CastChart(input, ephemeris_), EEphemerisRange);
    input.local.year = 3010;
    try {
        CastChart(input, ephemeris_);
        FAIL();
    } catch (const EEphemerisRange& error) {
        EXPECT_NE(std::string(error.what()).find("lies outside the ephemeris"), std::string::npos);
    }
}

TEST_F(ChartRefuses, NothingIsRefusedInsideTheAnalyticalRange) {
    ChartInput input = Valid();
    input.zone = "UT";
    input.local.year = 1200;
    const Chart chart = CastChart(input, ephemeris_);
    // A year may lie outside the Swiss range and still be cast: 1200 falls back to Moshier, while
    // 2000 uses Swiss.
    EXPECT_EQ(chart.ephemeris, EphemerisKind::Moshier);
    EXPECT_TRUE(std::isfinite(chart.sun) && chart.sun >= 0.0 && chart.sun < 360.0);
    input.local.year = 2000;
    EXPECT_EQ(CastChart(input, ephemeris_).ephemeris, EphemerisKind::Swiss);
}

TEST_F(ChartRefuses, SectAndLotsFollowTheSun) {
    ChartInput input = Valid();
    input.zone = "UT";
    const Chart noon = CastChart(input, ephemeris_);
    EXPECT_EQ(noon.sect, Sect::Day);
    input.local.hour = 0;
    const Chart midnight = CastChart(input, ephemeris_);
    EXPECT_EQ(midnight.sect, Sect::Night);
    // By night Fortune = Asc + Sun - Moon.
    const double expected =
        std::fmod(midnight.ascendant + midnight.sun - midnight.moon + 720.0, 360.0);
    EXPECT_NEAR(midnight.lots.fortune, expected, 1e-9);
    // Signs count from 0 in steps of 30 degrees, so 95 degrees is sign 3.
    EXPECT_EQ(midnight.fortuneSign, static_cast<int>(expected / 30.0));
    input.reverseAtNight = false;
    // Without the reversal, Spirit is Asc + Sun - Moon at night too, the same sum that gave
    // Fortune above.
    EXPECT_NEAR(CastChart(input, ephemeris_).lots.spirit, expected, 1e-9);
}

}  // namespace
}  // namespace kalvero::chart
