#pragma once

#include <cstdint>

#include "calendar/date.h"

namespace kalvero::periods {

// The birth date of a listing, as a calendar date of the system's own date (year, month, day).
struct BirthDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// The years a birth date may have. With at most kMaxGeneralPeriods general periods every
// date of a listing and of its drill-downs stays inside the calendar's range.
inline constexpr std::int32_t kFirstBirthYear = -4712;
inline constexpr std::int32_t kLastBirthYear = 9999;

// Throws EListingOutOfRange for a date the system's date entry never holds:
// "This year does not exist in any calendar" (before -4712), "Years after 9999 are not
// supported", "This month number is not recognized", "This day does not exist in February"
// (and the other months; 29 February in every fourth year up to 1582, in the Julian calendar,
// and after that only in years divisible by 4 and not by 100 unless by 400).
void CheckBirthDate(const BirthDate& birth);

// The local Julian day of the birth: the Julian day of the date at midnight plus the time of
// day (a fraction, 0 <= timeOfDay < 1).
double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay);

}  // namespace kalvero::periods
