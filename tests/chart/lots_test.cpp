/*
 * Pins the Lots of Fortune and Spirit, the day or night decision that selects their formula, and
 * the conversion of a longitude to a sign and its text. The table passes its columns to
 * ComputeLots and compares both results, with rows for the night reversal and for sums that leave
 * 0 to 360 on either side. The other two tests fix boundary values, where a change of comparison
 * or rounding would show first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chart/lots.h"
#include "chart/sect.h"
#include "chart/zodiac_position.h"

namespace kalvero::chart {
namespace {

struct LotCase {
    const char* name;
    double ascendant, sun, moon;
    Sect sect;
    bool reverseAtNight;
    double fortune, spirit;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of LotCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LotCase& lotCase, std::ostream* out) {
    *out << lotCase.name;
}

class LotTable : public ::testing::TestWithParam<LotCase> {};

TEST_P(LotTable, FortuneAndSpirit) {
    const LotCase& c = GetParam();
    const Lots lots = ComputeLots(c.ascendant, c.sun, c.moon, c.sect, c.reverseAtNight);
    EXPECT_NEAR(lots.fortune, c.fortune, 1e-9);
    EXPECT_NEAR(lots.spirit, c.spirit, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Lots, LotTable,
    ::testing::Values(
        // Asc + Moon - Sun and Asc + Sun - Moon by day.
        LotCase{"Day", 100.0, 10.0, 40.0, Sect::Day, true, 130.0, 70.0},
        LotCase{"DayUnaffectedBySwitch", 100.0, 10.0, 40.0, Sect::Day, false, 130.0, 70.0},
        // The formulas swap by night.
        LotCase{"NightReversed", 100.0, 10.0, 40.0, Sect::Night, true, 70.0, 130.0},
        LotCase{"NightUnreversed", 100.0, 10.0, 40.0, Sect::Night, false, 130.0, 70.0},
        LotCase{"FortuneWrapsForwardThroughZero", 350.0, 10.0, 40.0, Sect::Day, true, 20.0, 320.0},
        LotCase{"FortuneWrapsBackThroughZero", 10.0, 40.0, 5.0, Sect::Day, true, 335.0, 45.0},
        LotCase{"NightWrapsThroughZero", 350.0, 10.0, 40.0, Sect::Night, true, 320.0, 20.0},
        LotCase{"SunOnMoonGivesTheAscendant", 123.25, 200.0, 200.0, Sect::Day, true, 123.25,
                123.25},
        LotCase{"ExactlyAFullCircleIsZero", 300.0, 0.0, 60.0, Sect::Day, true, 0.0, 240.0}),
    [](const ::testing::TestParamInfo<LotCase>& info) { return std::string(info.param.name); });

TEST(Sect, SunCentreAboveTheHorizonIsDay) {
    EXPECT_EQ(SectFromSunAltitude(0.01), Sect::Day);
    // A Sun exactly on the horizon counts as night, so the comparison for day is strict.
    EXPECT_EQ(SectFromSunAltitude(0.0), Sect::Night);
    EXPECT_EQ(SectFromSunAltitude(-0.5), Sect::Night) << "the upper limb may show; the centre not";
    EXPECT_STREQ(SectName(Sect::Day), "day");
    EXPECT_STREQ(SectName(Sect::Night), "night");
}

TEST(ZodiacPosition, WholeSignsAndDegreesMinutesInTheSign) {
    EXPECT_EQ(SignOfLongitude(0.0), 0);
    EXPECT_EQ(SignOfLongitude(29.99999), 0);
    EXPECT_EQ(SignOfLongitude(30.0), 1);
    EXPECT_EQ(SignOfLongitude(359.9999999), 11);
    // A negative longitude is brought into the circle before it is divided: -1 is 359, in sign 11.
    EXPECT_EQ(SignOfLongitude(-1.0), 11);
    EXPECT_EQ(SignNameOfLongitude(328.09), "Aquarius");
    // 328.09 - 300 leaves 28.09 degrees, and 0.09 * 60 = 5.4 minutes is cut to 05.
    EXPECT_EQ(SignPositionText(328.09), "28\u00b005\u2032 Aquarius");
    EXPECT_EQ(SignPositionText(0.0), "00\u00b000\u2032 Aries");
    // The position is 29 degrees 59.994 minutes in Taurus. Rounding would print 30 degrees, which
    // no sign has.
    EXPECT_EQ(SignPositionText(59.9999), "29\u00b059\u2032 Taurus") << "cut down, as the sign";
}

}  // namespace
}  // namespace kalvero::chart
