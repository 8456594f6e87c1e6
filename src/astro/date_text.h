#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/date_style.h"

// Reading a local date text of the astronomical date-time component ("2/24/2016",
// "2.24.2016", "2016-2-24", "2/24/100 BC") in the component date order. Pure function.
namespace kalvero::astro::date_text {

struct DateFields {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// Upper-cases and trims the text; "/", "." and "-" separate three numbers, a blank or the end
// ends the date, and a "C" anywhere (as in "BC") counts a positive year before Christ
// (100 BC is year -99). In year-first order (Scientific) a leading "-" is the year's sign. Ranges
// are not checked. Empty when a number cannot be read or the text is longer than 12 characters.
// A style other than the three reads like American.
std::optional<DateFields> ReadDateText(std::string_view text, calendar::DateStyle dateStyle);

}  // namespace kalvero::astro::date_text
