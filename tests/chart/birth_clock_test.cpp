// The clock a birth's listing is written on, the present read on it, and its label. Offsets
// were read from the same tzdata with Python's zoneinfo; Julian days from the J2000 epoch
// (2000-01-01 12:00 UT is Julian day 2451545.0, serial 36526.5).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "chart/birth_clock.h"

namespace kalvero::chart {
namespace {

constexpr double kHour = 3600.0;

struct BirthClockCase {
    const char* what;
    CivilDateTime local;
    const char* zone;
    double longitude;
    Fold fold;
    // Seconds east of UTC, or empty where the zone and local time settle no single offset.
    std::optional<double> offset;
};

class BirthClockOffsetTest : public ::testing::TestWithParam<BirthClockCase> {};

// Comparing optionals checks both that an offset exists and its exact value. Whole and half hours
// are whole seconds, so a double holds them without rounding.
TEST_P(BirthClockOffsetTest, IsTheZonesOffsetAtTheBirthOrNothing) {
    const BirthClockCase& c = GetParam();
    EXPECT_EQ(BirthClockOffset(c.local, c.zone, c.longitude, c.fold), c.offset) << c.what;
}

// On 29 September 1946 New York's clocks went back, so 01:30 came twice: first at -4 hours, then
// at -5. Fold chooses between them, and Refuse yields nothing. On 28 April 02:30 was skipped and
// never occurred. In 1850 New York still kept local mean time, which depends on the longitude, so
// a NaN there leaves no offset.
INSTANTIATE_TEST_SUITE_P(
    Births, BirthClockOffsetTest,
    ::testing::Values(
        BirthClockCase{"New York, summer 1946",
                       {1946, 6, 14, 10, 54, 0},
                       "America/New_York",
                       -73.83,
                       Fold::Refuse,
                       -4 * kHour},
        BirthClockCase{"Zurich, winter 1933",
                       {1933, 3, 1, 12, 0, 0},
                       "Europe/Zurich",
                       8.55,
                       Fold::Refuse,
                       1 * kHour},
        BirthClockCase{
            "a fixed offset", {1990, 1, 1, 0, 0, 0}, "+05:30", 0.0, Fold::Refuse, 5.5 * kHour},
        BirthClockCase{"the doubled hour, earlier",
                       {1946, 9, 29, 1, 30, 0},
                       "America/New_York",
                       -73.83,
                       Fold::Earlier,
                       -4 * kHour},
        BirthClockCase{"the doubled hour, later",
                       {1946, 9, 29, 1, 30, 0},
                       "America/New_York",
                       -73.83,
                       Fold::Later,
                       -5 * kHour},
        BirthClockCase{"the doubled hour, no reading",
                       {1946, 9, 29, 1, 30, 0},
                       "America/New_York",
                       -73.83,
                       Fold::Refuse,
                       std::nullopt},
        BirthClockCase{"the skipped hour",
                       {1946, 4, 28, 2, 30, 0},
                       "America/New_York",
                       -73.83,
                       Fold::Refuse,
                       std::nullopt},
        BirthClockCase{"no zone", {1946, 6, 14, 10, 54, 0}, "", -73.83, Fold::Refuse, std::nullopt},
        BirthClockCase{"an unknown zone",
                       {1946, 6, 14, 10, 54, 0},
                       "Mars/Olympus",
                       0.0,
                       Fold::Refuse,
                       std::nullopt},
        BirthClockCase{"local mean time without a longitude",
                       {1850, 6, 14, 10, 54, 0},
                       "America/New_York",
                       std::nan(""),
                       Fold::Refuse,
                       std::nullopt}));

TEST(JulianDayOnClock, ReadsTheUniversalSerialOnTheClock) {
    // Serial days and Julian days differ by a constant: 2451545.0 - 36526.5 = 2415018.5.
    EXPECT_DOUBLE_EQ(JulianDayOnClock(36526.5, 0.0), 2451545.0);
    // The offset is in seconds and the result in days, so -4 hours moves it back by 4/24. Doubles
    // of this size lie about 5e-10 apart, which makes 1e-9 close to the finest useful tolerance.
    EXPECT_NEAR(JulianDayOnClock(36526.5, -4 * kHour), 2451545.0 - 4.0 / 24.0, 1e-9);
    EXPECT_NEAR(JulianDayOnClock(36526.5, 5.5 * kHour), 2451545.0 + 5.5 / 24.0, 1e-9);
}

TEST(ClockOffsetLabel, WritesTheOffsetToTheMinuteOrTheSecond) {
    // The label uses the true minus sign, U+2212, not a hyphen. The escape takes exactly four hex
    // digits, so the "04" after it stays text.
    EXPECT_EQ(ClockOffsetLabel(-4 * kHour), "UTC\u221204:00");
    EXPECT_EQ(ClockOffsetLabel(5.5 * kHour), "UTC+05:30");
    EXPECT_EQ(ClockOffsetLabel(0.0), "UTC+00:00");
    // Seconds appear only when they are not zero: 17762 seconds is 4:56:02.
    EXPECT_EQ(ClockOffsetLabel(-(4 * kHour + 56 * 60 + 2)), "UTC\u221204:56:02");
    // The offset is rounded to whole seconds first: 1200.4 becomes 1200, an even 20 minutes, and
    // no seconds are written.
    EXPECT_EQ(ClockOffsetLabel(20 * 60 + 0.4), "UTC+00:20");
}

}  // namespace
}  // namespace kalvero::chart
