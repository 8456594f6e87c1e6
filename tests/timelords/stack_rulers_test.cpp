#include "timelords/stack_rulers.h"

#include <gtest/gtest.h>

namespace kalvero::timelords {
namespace {

TEST(RulersOf, NamesEachRulingSignAndLordOnce) {
    TimeLordStack stack;
    LotReleasing fortune;
    fortune.periods.levels[0].sign = 16;  // Leo, as a listing numbers it past Pisces
    fortune.periods.levels[1].sign = 10;  // Aquarius
    fortune.periods.levels[2].sign = 2;   // levels 3 and 4 do not count
    fortune.periods.levels[3].sign = 5;
    LotReleasing spirit;
    spirit.periods.levels[0].sign = 4;  // Leo again
    spirit.periods.levels[1].sign = 0;  // Aries
    stack.releasing = {fortune, spirit};
    stack.profection.year = {9, Lord::Saturn, 0.0, 1.0};     // Capricorn
    stack.profection.month = {11, Lord::Jupiter, 0.0, 1.0};  // Pisces
    stack.firdaria.period = {Lord::NorthNode, 0.0, 1.0};
    const StackRulers rulers = RulersOf(stack);
    EXPECT_EQ(rulers.signs, (std::vector<std::int32_t>{0, 4, 9, 10, 11}));
    // Saturn rules Aquarius and Capricorn, the Sun Leo, Mars Aries, Jupiter Pisces.
    EXPECT_EQ(rulers.lords, (std::vector<Lord>{Lord::Saturn, Lord::Jupiter, Lord::Mars, Lord::Sun,
                                               Lord::NorthNode}));
}

}  // namespace
}  // namespace kalvero::timelords
