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

long double LocalToUniversalTime(long double localTime, long double zoneDays) {
    return ReduceDayFractionOnce(localTime + zoneDays);
}

long double UniversalToLocalTime(long double universalTime, long double zoneDays) {
    return ReduceDayFractionOnce(universalTime - zoneDays);
}

// Duffett-Smith, Practical Astronomy with your Calculator, 3rd ed., section 12.
long double SiderealTimeAtZeroHours(long double dateJulianDay, long double januaryFirstJulianDay,
                                    std::int32_t year) {
    const long double days = std::trunc(dateJulianDay) + 0.5L - januaryFirstJulianDay;
    const long double t = (januaryFirstJulianDay - 2415020.0L) / 36525.0L;
    const long double r = 6.6460656L + 2400.051262L * t + 0.00002581L * t * t;
    const long double b = 24.0L - r + 24.0L * (year - 1900.0L);
    return kSiderealPerDay * days - b;
}

long double UniversalHoursToGst(long double t0, long double universalHours) {
    return ReduceHoursNegativeFirst(t0 + kSiderealPerSolar * universalHours);
}

long double GstToUniversalTime(long double t0, long double gst) {
    long double difference = gst - ReduceHoursNegativeFirst(t0);
    if (difference < 0.0L) {
        difference += 24.0L;
    }
    return difference * kSolarPerSidereal / 24.0L;
}

long double GstToLst(long double gst, long double longitudeDegrees, bool west) {
    const long double offset = longitudeDegrees / kDegreesPerHour;
    return ReduceHoursAboveFirst(west ? gst - offset : gst + offset);
}

long double LstToGst(long double lst, long double longitudeDegrees, bool west) {
    const long double offset = longitudeDegrees / kDegreesPerHour;
    return ReduceHoursAboveFirst(west ? lst + offset : lst - offset);
}

// Meeus, Astronomical Algorithms, 2nd ed., ch. 12, eq. 12.4.
long double MeanSiderealTimeMeeus(long double julianDay) {
    const long double t = (std::trunc(julianDay) - 2451545.0L) / 36525.0L;
    const long double theta = 280.46061837L + 360.98564736629L * (julianDay - 2451545.0L) +
                              0.000387933L * t * t - t * t * t / 38710000.0L;
    return ReduceBelowModulus(theta, 360.0L) / kDegreesPerHour;
}

}  // namespace kalvero::astro
