/*
 * Looks up English month and weekday names in fixed tables, months counted from 1 and weekdays
 * from 0, and throws for a number outside the table.
 */
#include "calendar/calendar_names.h"

#include <array>
#include <stdexcept>

namespace kalvero::calendar {

const std::string& MonthName(std::int32_t month) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::array<std::string, 12> kNames{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // Must precede the lookup, since operator[] of the array does no range check.
    if (month < 1 || month > 12) {
        throw std::out_of_range("no month number " + std::to_string(month));
    }
    return kNames[static_cast<std::size_t>(month - 1)];
}

const std::string& WeekdayName(int weekday) {
    static const std::array<std::string, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
    if (weekday < 0 || weekday > 6) {
        throw std::out_of_range("no weekday number " + std::to_string(weekday));
    }
    return kNames[static_cast<std::size_t>(weekday)];
}

}  // namespace kalvero::calendar
