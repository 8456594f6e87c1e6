#pragma once

#include "calendar/date.h"
#include "calendar/date_check.h"

namespace kalvero::periods {

// The birth date of a listing, as a calendar date of the system's own date (year, month, day).
using BirthDate = calendar::CalendarDate;

// Throws EListingOutOfRange with the message of calendar::CheckBirthDate for a date the
// system's date entry never holds.
void CheckListedDate(const BirthDate& birth);

// The local Julian day of the birth: the Julian day of the date at midnight plus the time of
// day (a fraction, 0 <= timeOfDay < 1).
double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay);

}  // namespace kalvero::periods
