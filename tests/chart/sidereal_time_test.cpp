// The chart's angles against the IAU 2006 sidereal time of ERFA (erfa_reference.cpp): one
// continuous sidereal time, with no step where the ephemeris library's own models meet
// (1850-01-01 and 2050-01-01), and the Midheaven within 2 arc seconds from 1800 to 2100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/ephemeris.h"
#include "erfa_reference.h"

namespace kalvero::chart {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// a - b in arc seconds, through 0 degrees.
double ArcSecondsBetween(double a, double b) {
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0) {
        difference -= 360.0;
    } else if (difference < -180.0) {
        difference += 360.0;
    }
    return difference * 3600.0;
}

struct Offsets {
    std::vector<double> ascendant;
    std::vector<double> midheaven;
};

double Spread(const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

// The chart's angles less the reference's at moments around an instant: the seconds next to
// it and a few hours either side.
Offsets OffsetsAround(const Ephemeris& ephemeris, double instant, double latitude) {
    const double longitude = 10.0;
    Offsets offsets;
    for (const double step :
         {-6.0 / 24.0, -1.0 / 24.0, -kSecond, 0.0, kSecond, 1.0 / 24.0, 6.0 / 24.0}) {
        const double julianDay = instant + step;
        const SkyPositions chart = ephemeris.Positions(julianDay, latitude, longitude);
        const testing::ReferencePositions reference =
            testing::ErfaPositions(julianDay, latitude, longitude);
        offsets.ascendant.push_back(ArcSecondsBetween(chart.ascendant, reference.ascendant));
        offsets.midheaven.push_back(ArcSecondsBetween(chart.midheaven, reference.midheaven));
    }
    return offsets;
}

TEST(SiderealTime, NoStepWhereTheLibrarysModelsMeet) {
    const Ephemeris ephemeris;
    for (const double instant : {2396758.5, 2469807.5}) {  // 1850-01-01 and 2050-01-01, 0h UT
        for (const double latitude : {48.0, -65.9}) {
            SCOPED_TRACE(::testing::Message() << instant << " at " << latitude);
            const Offsets offsets = OffsetsAround(ephemeris, instant, latitude);
            EXPECT_LT(Spread(offsets.midheaven), 0.01);
            EXPECT_LT(Spread(offsets.ascendant), 0.05);
        }
    }
}

TEST(SiderealTime, MidheavenWithinTwoArcSecondsFrom1800To2100) {
    const Ephemeris ephemeris;
    const double first = 2378496.5;  // 1800-01-01
    const double last = 2488069.5;   // 2100-01-01
    const int samples = 97;
    for (int i = 0; i <= samples; ++i) {
        // Uneven fractions of a day, so that every hour of the sidereal day comes round.
        const double julianDay = first + (last - first) * i / samples + 0.37 * i;
        const SkyPositions chart = ephemeris.Positions(julianDay, 51.5, -0.1);
        const testing::ReferencePositions reference = testing::ErfaPositions(julianDay, 51.5, -0.1);
        EXPECT_LT(std::fabs(ArcSecondsBetween(chart.midheaven, reference.midheaven)), 2.0)
            << julianDay;
    }
}

}  // namespace
}  // namespace kalvero::chart
