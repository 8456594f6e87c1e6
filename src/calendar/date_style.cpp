/*
 * Writes dates in one of three number orders and maps the styles to and from their names. The
 * switches and FormatDate treat American as the fallback, so a value outside the enumeration still
 * gives a usable result.
 */
#include "calendar/date_style.h"

#include <charconv>

namespace kalvero::calendar {

std::string FormatDate(std::int32_t year, std::int32_t month, std::int32_t day, DateStyle style) {
    std::int32_t parts[3] = {month, day, year};
    if (style == DateStyle::European) {
        parts[0] = day;
        parts[1] = month;
    } else if (style == DateStyle::Scientific) {
        parts[0] = year;
        parts[1] = month;
        parts[2] = day;
    }
    // Three 32-bit integers with their signs and two separators.
    char text[3 * 11 + 2];
    char* end = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            *end++ = '/';
        }
        // The longest part, -2147483648, takes 11 characters, so the buffer always suffices and
        // the error code needs no test. No terminating zero is written, hence the string is built
        // from two pointers.
        end = std::to_chars(end, text + sizeof text, parts[i]).ptr;
    }
    return std::string(text, end);
}

std::string_view DateStyleName(DateStyle style) {
    switch (style) {
        case DateStyle::European:
            return "european";
        case DateStyle::Scientific:
            return "scientific";
        case DateStyle::American:
            break;
    }
    return "american";
}

std::optional<DateStyle> DateStyleNamed(std::string_view name) {
    // Searching through DateStyleName keeps both directions in step. The match is exact, so
    // "European" with a capital finds nothing.
    for (const DateStyle style :
         {DateStyle::American, DateStyle::European, DateStyle::Scientific}) {
        if (name == DateStyleName(style)) {
            return style;
        }
    }
    return std::nullopt;
}

const char* ShortDateFormat(DateStyle style) {
    switch (style) {
        case DateStyle::European:
            return "d/m/yyyy";
        case DateStyle::Scientific:
            return "yyyy/m/d";
        case DateStyle::American:
            break;
    }
    return "m/d/yyyy";
}

}  // namespace kalvero::calendar
