/*
 * Follows time through its scales: local to universal, universal to Greenwich sidereal, Greenwich
 * to local sidereal, and back again. The conversions from universal time start from the sidereal
 * time at 0 h, which is left unreduced and may be negative. Several conversions correct by one day
 * at most, so the tests also pin what remains of inputs further out. A separate formula for mean
 * sidereal time is checked against its own reference values.
 */
#include "astro/time_scales.h"

#include <gtest/gtest.h>

#include "sky_test_support.h"

namespace kalvero::astro {
namespace {

using testing::Hms;
using testing::kHundredthOfASecond;
using testing::SecondsInDays;

// Julian days at 0 h of the dates used below and of 1 January of their years.
constexpr double kApril22of1980 = 2444351.5;
// A date minus 1 January of its year gives the whole days elapsed: 2444351.5 - 2444239.5 = 112 for
// 22 April 1980.
constexpr double kJanuary1of1980 = 2444239.5;
constexpr double kApril10of1987 = 2446895.5;
constexpr double kJanuary1of1987 = 2446796.5;
constexpr double kFebruary24of2016 = 2457442.5;
constexpr double kJanuary1of2016 = 2457388.5;
// 76 degrees 30' 39" without a sign; the direction is passed separately as the west flag.
constexpr double kLongitudeOfStartingPlace = 76.0 + 30.0 / 60.0 + 39.0 / 3600.0;

// The negative value is kept as it is. Adding 24 here would give 14.0137 and shift the conversions
// built on it.
TEST(SiderealTimeAtZeroHours, WorkedExampleOf1980April22) {
    EXPECT_NEAR(static_cast<double>(SiderealTimeAtZeroHours(kApril22of1980, kJanuary1of1980, 1980)),
                -9.98627, 0.000005);
}

struct GstCase {
    const char* name;
    double dateJd;
    double januaryJd;
    int year;
    double universalHours;
    double expectedGst;
};

TEST(UniversalHoursToGst, ReproducesWorkedSiderealTimes) {
    // In the first row 14.61435 solar hours are about 14.65437 sidereal hours, and -9.98627 +
    // 14.65437 gives 4.6681 h, or 4:40:5.17. The last row turns a Julian day into hours after
    // midnight: 0.31512369 of a day is 7.56297 h.
    const GstCase cases[] = {
        {"1980 April 22 at 14:36:51.67", kApril22of1980, kJanuary1of1980, 1980, Hms(14, 36, 51.67),
         Hms(4, 40, 5.17)},
        {"1987 April 10 at 0 h", kApril10of1987, kJanuary1of1987, 1987, 0.0, Hms(13, 10, 46.29)},
        {"2016 February 24 at the stored moment", kFebruary24of2016, kJanuary1of2016, 2016,
         (2457442.81512369 + 0.5 - 2457443.0) * 24.0, Hms(17, 48, 16.97)},
    };
    for (const GstCase& c : cases) {
        SCOPED_TRACE(c.name);
        const long double t0 = SiderealTimeAtZeroHours(c.dateJd, c.januaryJd, c.year);
        EXPECT_NEAR(UniversalHoursToGst(t0, c.universalHours), c.expectedGst, kHundredthOfASecond);
    }
}

TEST(UniversalHoursToGst, ReducesOnceEachWayNegativeFirst) {
    struct Case {
        const char* name;
        long double t0;
        double hours;
        double expected;
    };
    // Only values above 24 lose a day, so 24 itself remains. A single correction takes -30 to -6,
    // which is still negative.
    const Case cases[] = {
        {"24 itself stays", 24.0L, 0.0, 24.0},
        {"above 24 loses 24", 25.0L, 0.0, 1.0},
        {"negative gains 24 once", -30.0L, 0.0, -6.0},
        {"negative gains 24", -1.0L, 0.0, 23.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(UniversalHoursToGst(c.t0, c.hours), c.expected, 1e-12);
    }
}

// Going forward multiplies by about 1.002738 and coming back by 0.99727. Their product is about
// 1.0000005, which over 14.6 hours adds the 0.03 seconds seen here.
TEST(GstToUniversalTime, ComesBackWithinAFractionOfASecond) {
    const long double t0 = SiderealTimeAtZeroHours(kApril22of1980, kJanuary1of1980, 1980);
    // The worked example gives 14:36:51.70, not the .67 it started from.
    EXPECT_NEAR(GstToUniversalTime(t0, Hms(4, 40, 5.17)), Hms(14, 36, 51.70) / 24.0,
                SecondsInDays(0.006));
}

TEST(GstToUniversalTime, NegativeDifferenceGainsADay) {
    // T0' is 14.0137 h; a sidereal time one hour earlier lies 23 sidereal hours later.
    const long double t0 = SiderealTimeAtZeroHours(kApril22of1980, kJanuary1of1980, 1980);
    const long double reduced = t0 + 24.0L;
    // The result is a fraction of a day, not hours: 23 * 0.99727 / 24 is about 0.9557.
    EXPECT_NEAR(GstToUniversalTime(t0, static_cast<double>(reduced - 1.0L)), 23.0 * 0.99727 / 24.0,
                1e-12);
}

// Serves both directions: the inverse test feeds expectedLst in and expects gst back.
struct LongitudeCase {
    const char* name;
    double gst;
    double longitude;
    bool west;
    double expectedLst;
};

TEST(GstToLst, AppliesTheLongitudeWithItsDirection) {
    // Fifteen degrees make one hour, so 76.5108 degrees are 5.1007 h. West subtracts: 1 - 5.1007 =
    // -4.1007, which gains 24 and becomes 19.8993. East adds, giving 6.1007.
    const LongitudeCase cases[] = {
        {"worked example, 64 degrees west", Hms(4, 40, 5.17), 64.0, true, Hms(0, 24, 5.17)},
        {"starting place, 2016 February 24", Hms(17, 48, 16.97), kLongitudeOfStartingPlace, true,
         Hms(12, 42, 14.37)},
        {"1 h at the starting place west", 1.0, kLongitudeOfStartingPlace, true, 19.899},
        {"1 h at the starting place east", 1.0, kLongitudeOfStartingPlace, false, 6.1007},
        {"above 24 loses 24", 23.0, 30.0, false, 1.0},
    };
    for (const LongitudeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(GstToLst(c.gst, c.longitude, c.west), c.expectedLst, 0.0005);
    }
}

TEST(LstToGst, InvertsGstToLst) {
    const LongitudeCase cases[] = {
        {"west", Hms(4, 40, 5.17), 64.0, true, Hms(0, 24, 5.17)},
        {"east across midnight", 1.0, kLongitudeOfStartingPlace, false, 6.1007},
        {"west across midnight", 1.0, kLongitudeOfStartingPlace, true, 19.899},
    };
    for (const LongitudeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(LstToGst(c.expectedLst, c.longitude, c.west), c.gst, 0.0005);
    }
}

TEST(LocalAndUniversalTime, AddTheZoneAndReduceOnce) {
    struct Case {
        const char* name;
        double value;
        double zoneHours;
        bool toUniversal;
        double expected;
    };
    // Going to universal time adds the zone: 0.9 + 0.2083 = 1.1083 becomes 0.1083. Reaching
    // exactly 1 already loses a day, unlike the sidereal conversion, which keeps 24.
    const Case cases[] = {
        {"0.9 with zone 5 crosses midnight", 0.9, 5.0, true, 0.9 + 5.0 / 24.0 - 1.0},
        {"0.1 with zone 5 back", 0.1, 5.0, false, 0.1 - 5.0 / 24.0 + 1.0},
        {"exactly 1 loses 1", 0.75, 6.0, true, 0.0},
        {"two days lose only one", 2.0, 0.0, true, 1.0},
        {"far negative gains only one", 0.1, 48.0, false, 0.1 - 2.0 + 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The conversions take the zone as a fraction of a day, like the time itself.
        const double zone = c.zoneHours / 24.0;
        const double result = c.toUniversal ? LocalToUniversalTime(c.value, zone)
                                            : UniversalToLocalTime(c.value, zone);
        EXPECT_NEAR(result, c.expected, 1e-12);
    }
}

TEST(MeanSiderealTimeMeeus, ReproducesWorkedValues) {
    struct Case {
        const char* name;
        double julianDay;
        double expected;
    };
    // At 0 h on 10 April 1987 this formula gives 46.37 seconds where the other route gives 46.29.
    // The tolerance is 0.006 seconds, so the two are not interchangeable.
    const Case cases[] = {
        {"1987 April 10 at 0 h", 2446895.5, Hms(13, 10, 46.37)},
        {"1987 April 10 at 19:21", 2446896.30625, Hms(8, 34, 57.09)},
        {"2016 February 24", 2457442.81512369, Hms(17, 48, 17.06)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MeanSiderealTimeMeeus(c.julianDay), c.expected, kHundredthOfASecond);
    }
}

// Here the reduction is complete: 24 is excluded and large negative days still end at 0 or above.
TEST(MeanSiderealTimeMeeus, StaysWithinADayFarFromTheEpoch) {
    for (const double jd : {-1.0e9, 0.0, 1.0e9}) {
        SCOPED_TRACE(jd);
        const double gst = MeanSiderealTimeMeeus(jd);
        EXPECT_GE(gst, 0.0);
        EXPECT_LT(gst, 24.0);
    }
}

}  // namespace
}  // namespace kalvero::astro
