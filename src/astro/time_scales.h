#pragma once

#include <cstdint>

// Time scales of the component: local and universal time of day (fractions of a day) and
// Greenwich and local sidereal time (hours). Values in and out are long double; the component
// rounds to double where it stores a result.
namespace kalvero::astro {

// Universal time = local time + zone (days, positive west). The result is reduced once each
// way, in this order: 1 or more loses 1, then a negative value gains 1. No date moves.
long double LocalToUniversalTime(long double localTime, long double zoneDays);
// Local time = universal time - zone, reduced as above.
long double UniversalToLocalTime(long double universalTime, long double zoneDays);

// Greenwich sidereal time at 0 h universal time of a date, in hours, not reduced.
// `dateJulianDay` is the Julian day of the universal date at 0 h, `januaryFirstJulianDay` that of
// 1 January of `year` at 0 h.
long double SiderealTimeAtZeroHours(long double dateJulianDay, long double januaryFirstJulianDay,
                                    std::int32_t year);

// Greenwich sidereal time (hours) of a universal time given in hours, from the date's T0.
long double UniversalHoursToGst(long double t0, long double universalHours);

// Universal time (fraction of a day) of a Greenwich sidereal time (hours), from the date's T0.
// Of a sidereal time that occurs twice on the date the earlier universal time is returned.
long double GstToUniversalTime(long double t0, long double gst);

// Local sidereal time from Greenwich sidereal time and back, for an unsigned longitude in
// degrees; west longitudes put local sidereal time behind Greenwich.
long double GstToLst(long double gst, long double longitudeDegrees, bool west);
long double LstToGst(long double lst, long double longitudeDegrees, bool west);

// Greenwich mean sidereal time of a Julian day, hours, 0 <= value < 24. The whole part of the
// Julian day enters the centuries T.
long double MeanSiderealTimeMeeus(long double julianDay);

}  // namespace kalvero::astro
