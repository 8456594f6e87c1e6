#pragma once

#include <cstdint>

// The dates the system takes in: from 1 January -4712, where the Julian-day count begins, to
// the end of the year 9999. The calendar core itself computes every year that fits 32 bits;
// these are the limits of what is entered and listed from.
namespace kalvero::calendar {

inline constexpr std::int32_t kFirstSupportedYear = -4712;
inline constexpr std::int32_t kLastSupportedYear = 9999;

// Julian days of midnight at the start of the first supported year (1 January -4712) and of
// midnight after the last (1 January 10000).
inline constexpr double kFirstSupportedJulianDay = -0.5;
inline constexpr double kEndOfSupportedJulianDays = 5373484.5;

inline bool IsSupportedYear(std::int32_t year) {
    return year >= kFirstSupportedYear && year <= kLastSupportedYear;
}

// kFirstSupportedJulianDay <= julianDay < kEndOfSupportedJulianDays (false for NaN).
inline bool IsSupportedJulianDay(double julianDay) {
    return julianDay >= kFirstSupportedJulianDay && julianDay < kEndOfSupportedJulianDays;
}

}  // namespace kalvero::calendar
