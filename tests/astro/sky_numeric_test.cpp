/*
 * Holds the angle reductions to the results of plain subtract-and-add loops, then pins the edge
 * cases of the 32-bit truncation and the inverse trigonometric functions. The two loops serve as
 * oracles and the comparison with them is exact. They part ways at positive multiples of the
 * modulus, where one ends at 0 and the other at the modulus itself.
 */
#include "astro/sky_numeric.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace kalvero::astro {
namespace {

// The reductions as the loops they replace.
long double SubtractThenAdd(long double x, long double m) {
    while (x >= m) {
        x -= m;
    }
    while (x < 0.0L) {
        x += m;
    }
    return x;
}

// Stops at m instead of passing it: 720 loses 360 once and stays at 360, while -360 gains 360 and
// ends at 0.
long double SubtractWhileAbove(long double x, long double m) {
    if (x < 0.0L) {
        while (x < 0.0L) {
            x += m;
        }
        return x;
    }
    while (x > m) {
        x -= m;
    }
    return x;
}

TEST(Reductions, AgreeWithTheLoopsTheyReplace) {
    // The negative values are binary fractions, so repeated addition of 360 adds no rounding error
    // that could spoil an exact comparison.
    const long double values[] = {0.0L,          359.999L,       360.0L,      360.5L,
                                  720.0L,        -0.25L,         -360.0L,     -720.25L,
                                  1e5L + 0.125L, -1e5L - 0.375L, 7201.62793L, -3600.0L};
    for (const long double x : values) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(ReduceBelowModulus(x, 360.0L), SubtractThenAdd(x, 360.0L));
        EXPECT_EQ(ReduceUpToModulus(x, 360.0L), SubtractWhileAbove(x, 360.0L));
    }
}

TEST(Reductions, EndOnTheCircle) {
    EXPECT_EQ(ReduceBelowModulus(720.0L, 360.0L), 0.0L);
    EXPECT_EQ(ReduceUpToModulus(720.0L, 360.0L), 360.0L) << "a value of exactly 360 stays";
    // A tiny negative value would round up to the modulus; it becomes 0 instead.
    EXPECT_EQ(ReduceBelowModulus(-1e-30L, 360.0L), 0.0L);
}

TEST(TruncateToInt32, TruncatesTowardZeroAndSaturates) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::lowest();
    EXPECT_EQ(TruncateToInt32(-1372.5L), -1372);
    EXPECT_EQ(TruncateToInt32(1462.5L), 1462);
    EXPECT_EQ(TruncateToInt32(1e12L), kMax);
    EXPECT_EQ(TruncateToInt32(-1e12L), kMin);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(InverseFunctions, ClampArgumentsJustBeyondOne) {
    // An argument past 1 lies outside the domain and would give NaN, which equals nothing, so
    // equality shows the clamping.
    EXPECT_EQ(AsinDeg(1.0L + 1e-15L), AsinDeg(1.0L));
    EXPECT_EQ(AcosDeg(-1.0L - 1e-15L), AcosDeg(-1.0L));
    EXPECT_NEAR(static_cast<double>(AcosDeg(-1.0L)), 180.0, 1e-12);
}

}  // namespace
}  // namespace kalvero::astro
