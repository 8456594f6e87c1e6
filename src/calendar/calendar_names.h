#pragma once

#include <cstdint>
#include <string>

// The English names of the months and the weekdays.
namespace kalvero::calendar {

// "January" to "December" for months 1 to 12; std::out_of_range for any other number.
const std::string& MonthName(std::int32_t month);

// "Sunday" to "Saturday" for weekdays 0 to 6 (see WeekdayNumber); std::out_of_range otherwise.
const std::string& WeekdayName(int weekday);

}  // namespace kalvero::calendar
