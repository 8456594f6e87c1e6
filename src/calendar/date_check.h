#pragma once

#include <cstdint>
#include <stdexcept>

namespace kalvero::calendar {

// A calendar date as entered: astronomical year (0 is 1 BC), month 1 to 12, day of the month.
struct CalendarDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// A date that the system's date entry never holds.
class EDateNotInCalendar : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws EDateNotInCalendar for a date the system's date entry never holds:
// "This year does not exist in any calendar" (before -4712), "Years after 9999 are not
// supported", "This month number is not recognized", "This day does not exist in February"
// (and the other months; a day the calendar in force does not hold, the ten days 5 to 14
// October 1582 among them: see DateExists). The years are those of supported_range.h.
void CheckBirthDate(const CalendarDate& date);
// The month and day part of that check alone, for a date of any year.
void CheckDateInCalendar(const CalendarDate& date);

}  // namespace kalvero::calendar
