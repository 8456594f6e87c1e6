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

// Throws EListingOutOfRange for a date the system's date entry never holds:
// "This year does not exist in any calendar" (before -4712), "Years after 9999 are not
// supported", "This month number is not recognized", "This day does not exist in February"
// (and the other months; a day the calendar in force does not hold, the ten days 5 to 14
// October 1582 among them: see calendar::DateExists). The years are those of
// calendar/supported_range.h.
void CheckBirthDate(const BirthDate& birth);
// The month and day part of that check alone, for a date of any year.
void CheckDateInCalendar(const BirthDate& birth);

// The local Julian day of the birth: the Julian day of the date at midnight plus the time of
// day (a fraction, 0 <= timeOfDay < 1).
double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay);

}  // namespace kalvero::periods
