#include "astro/time_scales.h"

#include <cmath>

#include "astro/sky_numeric.h"

namespace kalvero::astro {
namespace {

// Sidereal and solar time ratios: Duffett-Smith, Practical Astronomy with your Calculator,
// 3rd ed., sections 12 (universal to sidereal time) and 13 (sidereal to universal time).
constexpr long double kSiderealPerSolar = 1.002738L;
constexpr long double kSolarPerSidereal = 0.99727L;
constexpr long double kSiderealPerDay = 0.0657098L;

long double ReduceDayFractionOnce(long double t) {
    if (t >= 1.0L) {
        t -= 1.0L;
    }
    if (t < 0.0L) {
        t += 1.0L;
    }
    return t;
}

// A negative value gains 24, then a value above 24 loses 24 (24 itself stays).
long double ReduceHoursNegativeFirst(long double h) {
    if (h < 0.0L) {
        h += 24.0L;
    }
    if (h > 24.0L) {
        h -= 24.0L;
    }
    return h;
}

// A value above 24 loses 24, then a negative value gains 24.
long double ReduceHoursAboveFirst(long double h) {
    if (h > 24.0L) {
        h -= 24.0L;
    }
    if (h < 0.0L) {
        h += 24.0L;
    }
    return h;
}

}  // namespace

double LocalToUniversalTime(double localTime, double zoneDays) {
    return static_cast<double>(
        ReduceDayFractionOnce(static_cast<long double>(localTime) + zoneDays));
}

double UniversalToLocalTime(double universalTime, double zoneDays) {
    return static_cast<double>(
        ReduceDayFractionOnce(static_cast<long double>(universalTime) - zoneDays));
}

// Duffett-Smith, Practical Astronomy with your Calculator, 3rd ed., section 12.
long double SiderealTimeAtZeroHours(double dateJulianDay, double januaryFirstJulianDay,
                                    std::int32_t year) {
    const long double wholeDay = std::trunc(static_cast<long double>(dateJulianDay));
    const long double days = wholeDay + 0.5L - januaryFirstJulianDay;
    const long double t = (static_cast<long double>(januaryFirstJulianDay) - 2415020.0L) / 36525.0L;
    const long double r = 6.6460656L + 2400.051262L * t + 0.00002581L * t * t;
    const long double b = 24.0L - r + 24.0L * (static_cast<long double>(year) - 1900.0L);
    return kSiderealPerDay * days - b;
}

double UniversalHoursToGst(long double t0, long double universalHours) {
    return static_cast<double>(ReduceHoursNegativeFirst(t0 + kSiderealPerSolar * universalHours));
}

double GstToUniversalTime(long double t0, long double gst) {
    long double difference = gst - ReduceHoursNegativeFirst(t0);
    if (difference < 0.0L) {
        difference += 24.0L;
    }
    return static_cast<double>(difference * kSolarPerSidereal / 24.0L);
}

double GstToLst(double gst, double longitudeDegrees, bool west) {
    const long double offset = longitudeDegrees / kDegreesPerHour;
    const long double lst = west ? gst - offset : gst + offset;
    return static_cast<double>(ReduceHoursAboveFirst(lst));
}

double LstToGst(double lst, double longitudeDegrees, bool west) {
    const long double offset = longitudeDegrees / kDegreesPerHour;
    const long double gst = west ? lst + offset : lst - offset;
    return static_cast<double>(ReduceHoursAboveFirst(gst));
}

// Meeus, Astronomical Algorithms, 2nd ed., ch. 12, eq. 12.4.
double MeanSiderealTimeMeeus(double julianDay) {
    const long double t = (std::trunc(static_cast<long double>(julianDay)) - 2451545.0L) / 36525.0L;
    const long double theta =
        280.46061837L + 360.98564736629L * (static_cast<long double>(julianDay) - 2451545.0L) +
        0.000387933L * t * t - t * t * t / 38710000.0L;
    return static_cast<double>(ReduceBelowModulus(theta, 360.0L) / kDegreesPerHour);
}

}  // namespace kalvero::astro
