/*
 * Rejects dates that cannot be entered, throwing at the first rule broken. CheckBirthDate tests
 * the year limits and then hands over to CheckDateInCalendar for month and day.
 */
#include "calendar/date_check.h"

#include <string>

#include "calendar/calendar_names.h"
#include "calendar/julian_day.h"
#include "calendar/supported_range.h"

namespace kalvero::calendar {

void CheckBirthDate(const CalendarDate& date) {
    if (date.year < kFirstSupportedYear) {
        throw EDateNotInCalendar("This year does not exist in any calendar");
    }
    if (date.year > kLastSupportedYear) {
        throw EDateNotInCalendar("Years after 9999 are not supported");
    }
    CheckDateInCalendar(date);
}

void CheckDateInCalendar(const CalendarDate& date) {
    // Has to come before the day test: DateExists is also false for a bad month, and MonthName
    // would then throw std::out_of_range instead of EDateNotInCalendar.
    if (date.month < 1 || date.month > 12) {
        throw EDateNotInCalendar("This month number is not recognized");
    }
    if (!DateExists(date.year, date.month, date.day)) {
        throw EDateNotInCalendar("This day does not exist in " + MonthName(date.month));
    }
}

}  // namespace kalvero::calendar
