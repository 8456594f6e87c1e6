/*
 * Checks that years counted by solar returns begin when the Sun regains its longitude at birth,
 * and that YearAt and ProfectionAt follow them, with year bounds in local time but the ephemeris
 * asked in universal time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/body_motion.h"
#include "chart/ephemeris.h"
#include "timelords/profections.h"
#include "timelords/solar_return_years.h"

namespace kalvero::timelords {
namespace {

// 14 June 1946, 10:54 in New York (EDT, UT-4): 14:54 UT.
constexpr double kBirthUniversal = 2431985.5 + 14.9 / 24.0;
constexpr double kBirthLocal = 2431985.5 + 10.9 / 24.0;

TEST(SolarReturnYears, EachYearBeginsWhenTheSunComesBackToItsPlace) {
    const chart::Ephemeris ephemeris;
    const SolarReturnYears years(ephemeris, kBirthUniversal, kBirthLocal);
    const double natal = chart::MotionOf(ephemeris, chart::Body::Sun, kBirthUniversal).longitude;
    EXPECT_EQ(years.YearStart(0), kBirthLocal);
    double previous = years.YearStart(0);
    for (const int age : {1, 2, 20, 54, 80}) {
        const double start = years.YearStart(age);
        // The offset is 10.9 - 14.9 = -4 hours, so subtracting it adds four hours.
        const double universal = start - (kBirthLocal - kBirthUniversal);
        const double sun = chart::MotionOf(ephemeris, chart::Body::Sun, universal).longitude;
        // The remainder folds the difference into -180 to 180 degrees, so longitudes just either
        // side of 0 still count as close.
        EXPECT_NEAR(std::remainder(sun - natal, 360.0), 0.0, 1e-6) << age;
        // Within two days of the birthday's anniversary by the mean year.
        EXPECT_NEAR(start, kBirthLocal + age * 365.2422, 2.0) << age;
        EXPECT_GT(start, previous);
        previous = start;
    }
}

TEST(SolarReturnYears, ProfectedYearsFollowTheReturns) {
    const chart::Ephemeris ephemeris;
    const SolarReturnYears years(ephemeris, kBirthUniversal, kBirthLocal);
    // One second before the return the old year still holds; at the return itself the new one has
    // begun.
    const double justBefore = years.YearStart(30) - 1.0 / 86400.0;
    const YearSpan before = YearAt(years, kBirthLocal, justBefore);
    EXPECT_EQ(before.age, 29);
    const YearSpan at = YearAt(years, kBirthLocal, years.YearStart(30));
    EXPECT_EQ(at.age, 30);
    EXPECT_EQ(ProfectionAt(3, at, at.begins).year.sign, (3 + 30) % 12);
}

}  // namespace
}  // namespace kalvero::timelords
