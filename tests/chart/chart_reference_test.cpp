// Charts of a few births against ERFA, computed independently in erfa_reference.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "chart/chart.h"
#include "erfa_reference.h"

namespace kalvero::chart {
namespace {

// Casts charts from local birth times and compares the Sun, Moon, Ascendant and Midheaven with
// ERFA's values for the same moment. Each Birth carries its universal time as well, from which
// GregorianJulianDay derives the Julian day without using the chart code. The time is checked
// first, then the positions, as distances in arc seconds. The parameterized cases share one
// Ephemeris; the local mean time case stands apart and makes its own.
struct Birth {
    const char* name;
    ChartInput input;
    CivilDateTime universal;  // the universal time the local time names
};

// GoogleTest finds this overload through the argument's namespace and prints the birth's name in
// its messages.
void PrintTo(const Birth& birth, std::ostream* out) {
    *out << birth.name;
}

// Difference of two longitudes in arc seconds, through 0 degrees.
double ArcSecondsApart(double a, double b) {
    double difference = std::fmod(std::fabs(a - b), 360.0);
    // Takes the shorter way round: 359.9999 and 0.0001 differ by 359.9998, which becomes 0.0002
    // degrees, or 0.72 arc seconds.
    if (difference > 180.0) {
        difference = 360.0 - difference;
    }
    return difference * 3600.0;
}

// Julian day of a Gregorian date and time (Meeus, Astronomical Algorithms, 2nd ed., ch. 7).
double GregorianJulianDay(const CivilDateTime& t) {
    int y = t.year;
    int m = t.month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const int a = y / 100;
    // Corrects for the century years that are not leap years. For noon on 1 January 2000, y is
    // 1999, a is 19 and b is 2 - 19 + 4 = -13, and the sum comes to 2451545.0.
    const int b = 2 - a + a / 4;
    const double dayFraction = (t.hour + (t.minute + t.second / 60.0) / 60.0) / 24.0;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + t.day + b - 1524.5 +
           dayFraction;
}

class ChartAgainstErfa : public ::testing::TestWithParam<Birth> {
  protected:
    // Runs once before the suite's first case, so the cases must not depend on changes to the
    // shared object.
    static void SetUpTestSuite() { ephemeris_ = new Ephemeris(); }
    static void TearDownTestSuite() {
        delete ephemeris_;
        ephemeris_ = nullptr;
    }
    static Ephemeris* ephemeris_;
};
Ephemeris* ChartAgainstErfa::ephemeris_ = nullptr;

TEST_P(ChartAgainstErfa, SunMoonAndAnglesAgree) {
    const Birth& birth = GetParam();
    const Chart chart = CastChart(birth.input, *ephemeris_);
    const double julianDay = GregorianJulianDay(birth.universal);
    // Stops the case if the times differ by more than 0.01 s, since the positions would then
    // belong to different moments; the angles turn by about 15 arc seconds in each second of time.
    ASSERT_NEAR(chart.time.julianDay, julianDay, 0.01 / 86400.0) << "universal time";
    const testing::ReferencePositions reference =
        testing::ErfaPositions(julianDay, birth.input.latitude, birth.input.longitude);
    EXPECT_EQ(chart.ephemeris, EphemerisKind::Swiss);
    EXPECT_LT(ArcSecondsApart(chart.sun, reference.sun), 3.0) << chart.sun;
    EXPECT_LT(ArcSecondsApart(chart.moon, reference.moon), 25.0) << chart.moon;
    EXPECT_LT(ArcSecondsApart(chart.ascendant, reference.ascendant), 5.0) << chart.ascendant;
    EXPECT_LT(ArcSecondsApart(chart.midheaven, reference.midheaven), 5.0) << chart.midheaven;
}

ChartInput Input(CivilDateTime local, double latitude, double longitude, const char* zone) {
    ChartInput input;
    input.local = local;
    input.latitude = latitude;
    input.longitude = longitude;
    input.zone = zone;
    return input;
}

// Ulm, 14 March 1879, 11:30 local mean time: 9.99167 degrees east is 39 min 58 s ahead of UT.
const CivilDateTime kUlmUniversal{1879, 3, 14, 10, 50, 2};

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Births, ChartAgainstErfa,
    ::testing::Values(Birth{"QueensWartimeSummer",
                            Input({1946, 6, 14, 10, 54, 0}, 40.7, -73.8333, "America/New_York"),
                            {1946, 6, 14, 14, 54, 0}},
                      Birth{"GreenwichJ2000",
                            Input({2000, 1, 1, 12, 0, 0}, 51.4779, -0.0015, "UT"),
                            {2000, 1, 1, 12, 0, 0}},
                      Birth{"SydneySummerNight",
                            Input({1988, 1, 26, 20, 0, 0}, -33.8688, 151.2093, "Australia/Sydney"),
                            {1988, 1, 26, 9, 0, 0}},
                      Birth{"ReykjavikMidsummer",
                            Input({2024, 6, 21, 0, 30, 0}, 64.1466, -21.9426, "Atlantic/Reykjavik"),
                            {2024, 6, 21, 0, 30, 0}},
                      Birth{"MumbaiFixedOffset",
                            Input({1975, 9, 3, 5, 45, 0}, 19.0760, 72.8777, "+05:30"),
                            {1975, 9, 3, 0, 15, 0}}),
    [](const ::testing::TestParamInfo<Birth>& info) { return std::string(info.param.name); });

TEST(ChartAgainstErfaLocalMeanTime, UlmBeforeStandardTime) {
    const Ephemeris ephemeris;
    const Chart chart =
        CastChart(Input({1879, 3, 14, 11, 30, 0}, 48.4011, 9.9917, "Europe/Berlin"), ephemeris);
    EXPECT_EQ(chart.time.zoneAbbreviation, "LMT");
    // A degree of longitude is 1/360 of a day of mean time, and east is ahead of universal time,
    // hence the subtraction.
    const double julianDay = GregorianJulianDay({1879, 3, 14, 11, 30, 0}) - 9.9917 / 360.0;
    // The tolerance is under a millisecond, so the Julian day must keep the fraction of a second:
    // the exact time is 10:50:01.992, while the civil fields checked below hold the rounded
    // 10:50:02.
    ASSERT_NEAR(chart.time.julianDay, julianDay, 1e-8);
    const testing::ReferencePositions reference =
        testing::ErfaPositions(julianDay, 48.4011, 9.9917);
    EXPECT_LT(ArcSecondsApart(chart.sun, reference.sun), 3.0);
    EXPECT_LT(ArcSecondsApart(chart.moon, reference.moon), 25.0);
    EXPECT_LT(ArcSecondsApart(chart.ascendant, reference.ascendant), 5.0);
    EXPECT_LT(ArcSecondsApart(chart.midheaven, reference.midheaven), 5.0);
    EXPECT_EQ(chart.time.universal.hour, kUlmUniversal.hour);
    EXPECT_EQ(chart.time.universal.minute, kUlmUniversal.minute);
    EXPECT_EQ(chart.time.universal.second, kUlmUniversal.second);
}

}  // namespace
}  // namespace kalvero::chart
