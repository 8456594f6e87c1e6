#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_check.h"

// The date style: the order of the three numbers of a date, and the date written in it.
namespace kalvero::calendar {

// The numbers are those the component's date order is stored as (0, 1, 2).
enum class DateStyle : std::uint8_t {
    American = 0,    // month/day/year: 2/24/2016
    European = 1,    // day/month/year: 24/2/2016
    Scientific = 2,  // year/month/day: 2016/2/24
};

// The date as three decimal numbers without leading zeros joined by "/" in the style's order; a
// year before 1 keeps its minus sign (5/28/-584). A value outside the three writes American.
std::string FormatDate(std::int32_t year, std::int32_t month, std::int32_t day, DateStyle style);

// Reads a date written in the style: three decimal numbers in the style's order joined by "/"
// (or "."), as FormatDate writes them, leading zeros allowed; the year may carry a minus sign
// (astronomical years). Nothing for any other text; the date is not checked against the
// calendar (see CheckBirthDate).
std::optional<CalendarDate> ParseStyledDate(std::string_view text, DateStyle style);

// The style's name as typed on a command line and kept in a births file: "american",
// "european" or "scientific".
std::string_view DateStyleName(DateStyle style);
// The style of one of those names; empty for any other text.
std::optional<DateStyle> DateStyleNamed(std::string_view name);

// The short date format pattern of the style: "m/d/yyyy", "d/m/yyyy" or "yyyy/m/d".
const char* ShortDateFormat(DateStyle style);

}  // namespace kalvero::calendar
