/*
 * Checks TChronocrator's period lengths, sign names and loosing step. GetPlanetPeriod and
 * LooseBond store their results in the engine, and the Return methods read them back, so the
 * setting call has to come first. The level-3 and level-4 lengths are returned directly and leave
 * the engine unchanged. Tables of cases cover the lengths, and single tests cover state kept after
 * unusable input and sign numbers outside 0 to 11.
 */
#include "periods/chronocrator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace kalvero::periods {
namespace {

// Level 1 is a general period and 2 a sub-period. Variant 0 uses a 365.25-day year; 1 and 2 use
// 360 days and differ in Capricorn, 30 years against 27.
struct PeriodCase {
    std::string source;
    std::int32_t level;
    std::int32_t variant;
    std::int32_t sign;
    double days;
    double daysInYear;
};

// GoogleTest finds this overload through the type's namespace and shows the case's description
// when a test fails.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.source;
}

class PlanetPeriodTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(PlanetPeriodTest, GivesTheLengthAndYear) {
    const PeriodCase& c = GetParam();
    TChronocrator engine;
    engine.GetPlanetPeriod(c.level, c.variant, c.sign);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInPeriod(), c.days);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInYear(), c.daysInYear);
}

// A general period is years times days in the year, and a sub-period is a twelfth of that:
// Capricorn gives 27 * 360 = 9720 and 9720 / 12 = 810. Signs are reduced by 12, so 21 becomes 9
// and -12 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PlanetPeriodTest,
    testing::Values(PeriodCase{"Capricorn general, 27 years", 1, 2, 9, 9720, 360},
                    PeriodCase{"Capricorn sub-period", 2, 2, 9, 810, 360},
                    PeriodCase{"Capricorn general, 365.25-day year", 1, 0, 9, 10957.5, 365.25},
                    PeriodCase{"Aries sub-period, 365.25-day year", 2, 0, 0, 456.5625, 365.25},
                    PeriodCase{"21 names Capricorn, 30 years", 1, 1, 21, 10800, 360},
                    PeriodCase{"12 names Aries", 2, 2, 12, 450, 360},
                    PeriodCase{"-12 names Aries", 2, 2, -12, 450, 360},
                    PeriodCase{"Aquarius sub-period", 2, 2, 10, 900, 360},
                    PeriodCase{"Taurus sub-period", 2, 2, 1, 240, 360}));

// The remainder of -1 is still negative and names no sign. Cancer's 25 years therefore stay as the
// length, while the year is updated to 360 days.
TEST(TChronocratorTest, SignThatNamesNothingKeepsThePreviousLength) {
    TChronocrator engine;
    engine.GetPlanetPeriod(1, 0, 3);
    engine.GetPlanetPeriod(2, 2, -1);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInPeriod(), 25 * 365.25);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInYear(), 360);
}

// The second and third calls name Taurus, yet the length stays at Aries' 15 * 360 = 5400 days.
TEST(TChronocratorTest, LevelZeroOrBelowKeepsThePreviousLength) {
    TChronocrator engine;
    engine.GetPlanetPeriod(1, 2, 0);
    engine.GetPlanetPeriod(0, 2, 1);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInPeriod(), 5400);
    engine.GetPlanetPeriod(-3, 2, 1);
    EXPECT_DOUBLE_EQ(engine.ReturnDaysInPeriod(), 5400);
}

struct LevelCase {
    std::string source;
    std::int32_t variant;
    std::int32_t sign;
    double level3;
    double level4;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.source;
}

class Level34Test : public testing::TestWithParam<LevelCase> {};

TEST_P(Level34Test, GivesTheLengthsInDays) {
    const LevelCase& c = GetParam();
    const TChronocrator engine;
    EXPECT_DOUBLE_EQ(engine.GetLevel3Period(c.variant, c.sign), c.level3);
    EXPECT_DOUBLE_EQ(engine.GetLevel4Period(c.variant, c.sign), c.level4);
}

// Each level is a twelfth of the one above: 810 / 12 = 67.5 and 67.5 / 12 = 5.625. Variant 0
// multiplies the 360-day length by the rounded factor 1.0145833, and an exact 365.25/360 would
// fail the comparison. A sign number that names nothing gives 0 here, as there is no stored length
// to keep.
INSTANTIATE_TEST_SUITE_P(
    Lengths, Level34Test,
    testing::Values(LevelCase{"Capricorn, 27 years", 2, 9, 67.5, 5.625},
                    LevelCase{"Capricorn, 30 years", 1, 9, 75, 6.25},
                    LevelCase{"Capricorn, factor 1.0145833 not 365.25/360", 0, 9, 76.0937475,
                              6.25 * 1.0145833},
                    LevelCase{"Aries with the factor", 0, 0, 38.04687375, 3.125 * 1.0145833},
                    LevelCase{"Aquarius with the factor", 0, 10, 75 * 1.0145833, 6.341145625},
                    LevelCase{"Taurus, 40 hours", 2, 1, 20, 40.0 / 24},
                    LevelCase{"negative number naming no sign", 2, -5, 0, 0},
                    LevelCase{"-24 names Aries", 2, -24, 37.5, 3.125}));

TEST(TChronocratorTest, SignNamesReduceTheNumber) {
    const TChronocrator engine;
    EXPECT_EQ(engine.ReturnSignText(30), "Libra");
    EXPECT_EQ(engine.ReturnShortSignText(23), "Pi");
    EXPECT_EQ(engine.ReturnSignText(17), "Virgo");
    EXPECT_EQ(engine.ReturnShortSignText(9), "Cp");
    EXPECT_EQ(engine.ReturnSignText(-5), "");
}

// Matching is exact in case and spacing. A result of 11 therefore does not tell Pisces from
// unrecognised text.
TEST(TChronocratorTest, StartSignMatchesExactLongNamesAndOtherwiseGivesPisces) {
    const TChronocrator engine;
    EXPECT_EQ(engine.GetStartSign("Aries"), 0);
    EXPECT_EQ(engine.GetStartSign("Leo"), 4);
    EXPECT_EQ(engine.GetStartSign("Aquarius"), 10);
    EXPECT_EQ(engine.GetStartSign("Pisces"), 11);
    EXPECT_EQ(engine.GetStartSign(""), 11);
    EXPECT_EQ(engine.GetStartSign("aries"), 11);
    EXPECT_EQ(engine.GetStartSign(" Aries"), 11);
    EXPECT_EQ(engine.GetStartSign("Ar"), 11);
}

// The sum is left as it is: 11 + 6 stays 17, and the name methods reduce it to 5, Virgo.
TEST(TChronocratorTest, LooseBondAddsSixWithoutReducing) {
    TChronocrator engine;
    EXPECT_EQ(engine.ReturnCurrentSign(), 0);
    engine.LooseBond(11);
    EXPECT_EQ(engine.ReturnCurrentSign(), 17);
    engine.LooseBond(30);
    EXPECT_EQ(engine.ReturnCurrentSign(), 36);
}

TEST(TChronocratorTest, LooseBondAtTheTopOfTheIntegerRangeStillNamesTheOppositeSign) {
    TChronocrator engine;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    engine.LooseBond(kMax);
    // Adding 6 would overflow, so 6 is subtracted. The two differ by 12 and name the same sign:
    // kMax leaves 7, and both 7 + 6 and kMax - 6 reduce to 1, Taurus.
    EXPECT_EQ(engine.ReturnCurrentSign(), kMax - 6);
    EXPECT_EQ(engine.ReturnSignText(engine.ReturnCurrentSign()),
              engine.ReturnSignText(kMax % 12 + 6));
}

}  // namespace
}  // namespace kalvero::periods
