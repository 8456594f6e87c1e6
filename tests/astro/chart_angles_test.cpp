#include "astro/chart_angles.h"

#include <gtest/gtest.h>

namespace kalvero::astro {
namespace {

// A worked value with half a unit of its last printed digit as tolerance.
struct Printed {
    double value;
    double tolerance;
};

struct PlaceCase {
    const char* name;
    double theta;
    double latitude;
    Printed midheaven;
    Printed ascendant;
    Printed vertex;
};

TEST(ChartAnglesOf, ReproducesTheWorkedPlaces) {
    const PlaceCase cases[] = {
        {"theta 30, latitude 45", 30.0, 45.0, {32.2, 0.05}, {135.0, 0.5}, {274.0, 0.5}},
        {"theta 30, equator", 30.0, 0.0, {32.2, 0.05}, {118.0, 0.5}, {180.0, 0.05}},
        {"theta 200, latitude 51.5", 200.0, 51.5, {202.0, 0.5}, {259.0, 0.5}, {124.0, 0.5}},
        {"theta 100, latitude -33.9", 100.0, -33.9, {99.2, 0.05}, {195.0, 0.5}, {6.62, 0.005}},
        {"theta 0: MC 0", 0.0, 45.0, {0.0, 1e-9}, {111.7396, 0.0001}, {248.2604, 0.0001}},
        {"theta 180: MC 180", 180.0, 45.0, {180.0, 1e-9}, {248.2604, 0.0001}, {111.7396, 0.0001}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartAngles angles = ChartAnglesOf(c.theta, c.latitude, 23.5);
        EXPECT_NEAR(static_cast<double>(angles.midheaven), c.midheaven.value,
                    c.midheaven.tolerance);
        EXPECT_NEAR(static_cast<double>(angles.ascendant), c.ascendant.value,
                    c.ascendant.tolerance);
        EXPECT_NEAR(static_cast<double>(angles.vertex), c.vertex.value, c.vertex.tolerance);
    }
}

TEST(ChartAnglesOf, TheMidheavenDoesNotDependOnTheLatitude) {
    EXPECT_EQ(ChartAnglesOf(30.0, 45.0, 23.5).midheaven, ChartAnglesOf(30.0, 0.0, 23.5).midheaven);
}

TEST(ChartAnglesOf, TakesTheCoLatitude89Point99AtTheEquator) {
    // The Vertex at latitude 0 uses 89.99 for the co-latitude 90 and lands a few hundredths
    // of a degree above 180, not on 180.
    const long double vertex = ChartAnglesOf(30.0, 0.0, 23.5).vertex;
    EXPECT_GT(vertex, 180.01L);
    EXPECT_LT(vertex, 180.1L);
}

TEST(ChartAnglesOf, ReducesEveryAngleOntoTheCircle) {
    for (const double theta : {-720.5, -0.25, 359.75, 1080.0}) {
        SCOPED_TRACE(theta);
        const ChartAngles angles = ChartAnglesOf(theta, 40.0, 23.44);
        for (const long double angle : {angles.midheaven, angles.ascendant, angles.vertex}) {
            EXPECT_GE(angle, 0.0L);
            EXPECT_LT(angle, 360.0L);
        }
    }
}

TEST(RisingLongitude, TakesNinetyAsEightyNineNinetyNine) {
    EXPECT_EQ(RisingLongitude(30.0, 90.0, 23.5), RisingLongitude(30.0, 89.99, 23.5));
    EXPECT_NE(RisingLongitude(30.0, -90.0, 23.5), RisingLongitude(30.0, -89.99, 23.5));
}

TEST(RisingLongitude, TakesTheLimitWhereTheQuotientHasNoValue) {
    // Meridian 0 at the equator: X is exactly 0, the limit is +90 (not the -90 of a signed zero).
    EXPECT_DOUBLE_EQ(RisingLongitude(0.0, 0.0, 23.5), 90.0);
    // The Midheaven for a meridian of exactly 90 degrees.
    EXPECT_NEAR(static_cast<double>(ChartAnglesOf(90.0, 45.0, 23.5).midheaven), 90.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ChartAnglesOf(0.0, 0.0, 23.5).ascendant), 90.0, 1e-12);
}

}  // namespace
}  // namespace kalvero::astro
