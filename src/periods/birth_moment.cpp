/*
 * Checks a birth date and turns it, with a time of day, into one local Julian day. The conversion
 * tests nothing itself, so a caller runs the checks first.
 */
#include "periods/birth_moment.h"

#include <string>

#include "calendar/calendar_names.h"
#include "calendar/julian_day.h"
#include "calendar/supported_range.h"
#include "periods/listing_error.h"

namespace kalvero::periods {

void CheckBirthDate(const BirthDate& birth) {
    if (birth.year < calendar::kFirstSupportedYear) {
        throw EListingOutOfRange("This year does not exist in any calendar");
    }
    if (birth.year > calendar::kLastSupportedYear) {
        throw EListingOutOfRange("Years after 9999 are not supported");
    }
    CheckDateInCalendar(birth);
}

void CheckDateInCalendar(const BirthDate& birth) {
    // The month is settled first, so the calendar lookup and the month name below only receive 1
    // to 12.
    if (birth.month < 1 || birth.month > 12) {
        throw EListingOutOfRange("This month number is not recognized");
    }
    if (!calendar::DateExists(birth.year, birth.month, birth.day)) {
        throw EListingOutOfRange("This day does not exist in " + calendar::MonthName(birth.month));
    }
}

double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay) {
    // The date object carries the result from this call to the next, so it is left holding the
    // birth date.
    date.DateToJulian(birth.year, birth.month, static_cast<double>(birth.day));
    return date.ReturnJulianDate() + timeOfDay;
}

}  // namespace kalvero::periods
