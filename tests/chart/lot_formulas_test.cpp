/*
 * Checks ComputeAllLots against a second derivation of the nine lots, and against a few values
 * worked by hand. The table test runs Oracle and ComputeAllLots on the same points, sect and rules
 * and compares them lot by lot. The hand-worked test does not use Oracle, so a mistake made in
 * both derivations can still show there. The last test covers the keys that name the lots in text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/lot_formulas.h"

namespace kalvero::chart {
namespace {

// The lots worked out again here, each straight from its author's words: "from A to B, and the
// same from the Ascendant" (by night from B to A when the lots are reversed).
double Reduced(double degrees) {
    // fmod keeps the sign of its dividend, so -30 stays -30 until 360 is added and gives 330. The
    // outer fmod brings a positive input back down: 30 + 360 = 390 becomes 30.
    const double reduced = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return reduced >= 360.0 ? 0.0 : reduced;
}

struct Expected {
    double fortune, spirit, eros, necessity, courage, victory, nemesis, basis, exaltation;
};

// Fortune and Spirit come first because the other lots, apart from the Exaltation, are measured
// from or to one of them. By night they have already changed places when the later lines use them.
Expected Oracle(const LotPoints& p, bool night, const LotRules& rules) {
    const bool reverse = night && rules.reverseAtNight;
    // With the Ascendant at 100, Sun 10 and Moon 40, Fortune is 100 + 40 - 10 = 130 by day and 100
    // + 10 - 40 = 70 when reversed.
    const auto lot = [&](double from, double to) {
        return Reduced(p.ascendant + (reverse ? from - to : to - from));
    };
    Expected e{};
    e.fortune = lot(p.sun, p.moon);
    e.spirit = lot(p.moon, p.sun);
    if (rules.erosNecessity == ErosNecessityFormula::Paulus) {
        e.eros = lot(e.spirit, p.venus);
        e.necessity = lot(p.mercury, e.fortune);
    } else {
        // These two mirror each other about the Ascendant. When reversed, Fortune and Spirit swap
        // and so does the direction, so Eros stays where it was by day: 100 + 70 - 130 = 40 in
        // both cases.
        e.eros = lot(e.fortune, e.spirit);
        e.necessity = lot(e.spirit, e.fortune);
    }
    e.courage = lot(p.mars, e.fortune);
    e.victory = lot(e.spirit, p.jupiter);
    e.nemesis = lot(p.saturn, e.fortune);
    // The Basis takes the shorter arc between the two lots and so needs no reversal. Fortune 130
    // and Spirit 70 give a forward arc of 300, the other way 60, and the lot falls at 100 + 60 =
    // 160.
    const double forward = Reduced(e.spirit - e.fortune);
    e.basis = Reduced(p.ascendant + std::min(forward, 360.0 - forward));
    // Reversal here changes the light and the degree, not just the direction, so lot() cannot
    // express it. A night chart with reversal switched off takes the Sun's form.
    e.exaltation =
        reverse ? Reduced(p.ascendant + 33.0 - p.moon) : Reduced(p.ascendant + 19.0 - p.sun);
    return e;
}

struct LotCase {
    const char* name;
    LotPoints points;
    Sect sect;
    LotRules rules;
};

class AllLotsTable : public ::testing::TestWithParam<LotCase> {};

TEST_P(AllLotsTable, AgreeWithTheFormulasWorkedAgain) {
    const LotCase& c = GetParam();
    const auto lots = ComputeAllLots(c.points, c.sect, c.rules);
    const Expected e = Oracle(c.points, c.sect == Sect::Night, c.rules);
    // The result is indexed by the enumerator's value, so the order of Lot and the order of the
    // computed lots must stay the same.
    const auto at = [&](Lot lot) { return lots[static_cast<std::size_t>(lot)]; };
    // These are plain differences, not arcs: 359.9999999999 against 0 would fail, so both sides
    // must be reduced to the same range.
    EXPECT_NEAR(at(Lot::Fortune), e.fortune, 1e-9);
    EXPECT_NEAR(at(Lot::Spirit), e.spirit, 1e-9);
    EXPECT_NEAR(at(Lot::Eros), e.eros, 1e-9);
    EXPECT_NEAR(at(Lot::Necessity), e.necessity, 1e-9);
    EXPECT_NEAR(at(Lot::Courage), e.courage, 1e-9);
    EXPECT_NEAR(at(Lot::Victory), e.victory, 1e-9);
    EXPECT_NEAR(at(Lot::Nemesis), e.nemesis, 1e-9);
    EXPECT_NEAR(at(Lot::Basis), e.basis, 1e-9);
    EXPECT_NEAR(at(Lot::Exaltation), e.exaltation, 1e-9);
    // A lot of -1e-10 would pass the comparison with 0 above and still lie outside the circle.
    for (const double longitude : lots) {
        EXPECT_GE(longitude, 0.0);
        EXPECT_LT(longitude, 360.0);
    }
}

constexpr LotPoints kPoints{100.0, 10.0, 40.0, 25.0, 350.0, 200.0, 280.0, 130.0};
// The Ascendant late in Pisces: most lots wrap through 0°.
constexpr LotPoints kNearZero{355.5, 300.25, 5.75, 290.0, 330.0, 120.0, 15.0, 359.0};
constexpr LotRules kPaulus{true, ErosNecessityFormula::Paulus};
constexpr LotRules kValens{true, ErosNecessityFormula::Valens};
constexpr LotRules kUnreversed{false, ErosNecessityFormula::Paulus};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lots, AllLotsTable,
    ::testing::Values(LotCase{"Day", kPoints, Sect::Day, kPaulus},
                      LotCase{"Night", kPoints, Sect::Night, kPaulus},
                      LotCase{"DayValens", kPoints, Sect::Day, kValens},
                      LotCase{"NightValens", kPoints, Sect::Night, kValens},
                      LotCase{"NightUnreversed", kPoints, Sect::Night, kUnreversed},
                      LotCase{"DayWrapsThroughZero", kNearZero, Sect::Day, kPaulus},
                      LotCase{"NightWrapsThroughZero", kNearZero, Sect::Night, kPaulus},
                      LotCase{"NightValensWrapsThroughZero", kNearZero, Sect::Night, kValens}),
    [](const ::testing::TestParamInfo<LotCase>& info) { return std::string(info.param.name); });

TEST(AllLots, WorkedExamplesByHand) {
    // By day with the Ascendant at 100°, Sun 10°, Moon 40°: Fortune 130°, Spirit 70°; Eros
    // (Paulus) 100 + 350 - 70 = 380 = 20°; Basis 100 + 60 = 160°; Exaltation 100 + 19 - 10.
    const auto day = ComputeAllLots(kPoints, Sect::Day, kPaulus);
    EXPECT_DOUBLE_EQ(day[static_cast<std::size_t>(Lot::Eros)], 20.0);
    EXPECT_DOUBLE_EQ(day[static_cast<std::size_t>(Lot::Basis)], 160.0);
    EXPECT_DOUBLE_EQ(day[static_cast<std::size_t>(Lot::Exaltation)], 109.0);
    // By night Fortune is 70° and Spirit 130°: the Basis stays 160°, Exaltation 100 + 33 - 40.
    const auto night = ComputeAllLots(kPoints, Sect::Night, kPaulus);
    EXPECT_DOUBLE_EQ(night[static_cast<std::size_t>(Lot::Basis)], 160.0);
    EXPECT_DOUBLE_EQ(night[static_cast<std::size_t>(Lot::Exaltation)], 93.0);
    // Valens' Eros and Necessity lie on either side of the Ascendant.
    const auto valens = ComputeAllLots(kPoints, Sect::Day, kValens);
    // Eros is 100 + 70 - 130 = 40 and Necessity 100 + 130 - 70 = 160, each 60 degrees from the
    // Ascendant.
    EXPECT_DOUBLE_EQ(valens[static_cast<std::size_t>(Lot::Eros)], 40.0);
    EXPECT_DOUBLE_EQ(valens[static_cast<std::size_t>(Lot::Necessity)], 160.0);
}

TEST(LotNames, KeysReadBackInAnyCase) {
    for (const Lot lot : kAllLots) {
        EXPECT_EQ(LotOfKey(LotKey(lot)), lot);
    }
    EXPECT_EQ(LotOfKey("EROS"), Lot::Eros);
    EXPECT_FALSE(LotOfKey("love").has_value());
    EXPECT_FALSE(LotOfKey("").has_value());
    EXPECT_EQ(LotKeyList(),
              "fortune, spirit, eros, necessity, courage, victory, nemesis, basis, exaltation");
}

}  // namespace
}  // namespace kalvero::chart
