/*
 * Checks the Sun's longitude against reference values, and the sidereal times of rising and
 * setting against cases that can be worked by hand. Longitudes must lie from 0 up to but not
 * including 360 degrees, even absurdly far from the epoch. For rising and setting the outcome is
 * examined first, since the two times are compared only where the position both rises and sets.
 */
#include "astro/sun.h"

#include <gtest/gtest.h>

namespace kalvero::astro {
namespace {

constexpr double kEpoch1980 = 2444238.5;  // 1980 January 0.0

TEST(SunLongitudeLow, ReproducesReferenceLongitudes) {
    struct Case {
        const char* name;
        double julianDay;
        double expected;
    };
    // Ten tropical years are 3652.422 days, a whole number of turns, so that row must give the
    // same longitude as the epoch itself.
    const Case cases[] = {
        {"J2000.0, close to 280 degrees", 2451545.0, 280.3945486},
        // D = 0: the mean anomaly is raised by 360 and the longitude lies a little below
        // the mean longitude at epoch, 278.83354.
        {"the 1980 epoch itself", kEpoch1980, 278.7078153},
        {"ten tropical years before the epoch", kEpoch1980 - 3652.422, 278.7078153},
        {"far before the epoch, reduced upwards", 1000000.5, 207.6689699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long double longitude = SunLongitudeLow(c.julianDay, kEpoch1980);
        EXPECT_NEAR(static_cast<double>(longitude), c.expected, 1e-6);
        EXPECT_GE(longitude, 0.0L);
        EXPECT_LT(longitude, 360.0L);
    }
}

TEST(SunLongitudeLow, StaysOnTheCircleFarFromTheEpoch) {
    // A distance of 1e12 days is some 2.7 billion turns, so only the range is asserted here, not a
    // longitude.
    for (const double jd : {-1.0e12, 1.0e12}) {
        SCOPED_TRACE(jd);
        const long double longitude = SunLongitudeLow(jd, kEpoch1980);
        EXPECT_GE(longitude, 0.0L);
        EXPECT_LT(longitude, 360.0L);
    }
}

TEST(RiseAndSetSidereal, FindsTheSiderealTimesOfRisingAndSetting) {
    struct Case {
        const char* name;
        double rightAscension;
        double declination;
        double latitude;
        double rising;
        double setting;
    };
    // Rising is the right ascension minus the half arc, setting is the sum, both brought into 0 to
    // 24 hours. With declination 0 the half arc is 6 h: 3 - 6 = -3 becomes 21, and 20 + 6 = 26
    // becomes 2.
    const Case cases[] = {
        {"declination 0 rises 6 h before the meridian", 3.0, 0.0, 45.0, 21.0, 9.0},
        {"declination 0, both times reduced", 20.0, 0.0, -33.0, 14.0, 2.0},
        {"northern declination at 52 degrees north", 10.0, 20.0, 52.0, 2.1489376, 17.8510624},
        {"at the equator even near the pole", 5.0, 89.0, 0.0, 23.0, 11.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SiderealRiseSet result =
            RiseAndSetSidereal(c.rightAscension, c.declination, c.latitude);
        ASSERT_EQ(result.outcome, RiseSetOutcome::kRisesAndSets);
        EXPECT_NEAR(result.rising, c.rising, 1e-7);
        EXPECT_NEAR(result.setting, c.setting, 1e-7);
    }
}

TEST(RiseAndSetSidereal, ReportsPositionsThatNeverRiseOrSetAndThePoles) {
    struct Case {
        const char* name;
        double declination;
        double latitude;
        RiseSetOutcome expected;
    };
    // At latitude 60 the limit is a declination of 90 - 60 = 30 degrees, so 31 and -31 fall
    // outside it and 29 inside. A pole has its own outcome whatever the declination.
    const Case cases[] = {
        {"circumpolar at 60 north", 31.0, 60.0, RiseSetOutcome::kNeverRisesOrSets},
        {"never rises at 60 north", -31.0, 60.0, RiseSetOutcome::kNeverRisesOrSets},
        {"just rises at 60 north", 29.0, 60.0, RiseSetOutcome::kRisesAndSets},
        {"north pole", 10.0, 90.0, RiseSetOutcome::kGeographicPole},
        {"south pole, declination 0", 0.0, -90.0, RiseSetOutcome::kGeographicPole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RiseAndSetSidereal(12.0, c.declination, c.latitude).outcome, c.expected);
    }
}

}  // namespace
}  // namespace kalvero::astro
