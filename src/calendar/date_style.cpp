/*
 * Converts dates between text and three numbers, with the style deciding only which position holds
 * the year, the month and the day. Reading splits the text at its separator, then picks the parts
 * by position and checks each as a number; writing fills the positions and joins them. The
 * functions share no state.
 */
#include "calendar/date_style.h"

#include <charconv>

namespace kalvero::calendar {

namespace {

// Counted without the minus sign. At most 999999 gets through, so neither the conversion nor the
// negation in Number can overflow 32 bits.
constexpr std::size_t kLongestYear = 6;
constexpr std::size_t kLongestMonthOrDay = 2;

// A run of 1 to `longest` decimal digits, after a minus sign when `withSign` allows one.
std::optional<std::int32_t> Number(std::string_view text, std::size_t longest, bool withSign) {
    const bool negative = withSign && !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > longest ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    // The result needs no check: the text is already known to be one to six digits.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

}  // namespace

std::optional<CalendarDate> ParseStyledDate(std::string_view text, DateStyle style) {
    // One slash anywhere makes the slash the separator, so "24.2/2016" is not split at its dot and
    // is refused.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '.';
    std::string_view parts[3];
    std::size_t begin = 0;
    for (int part = 0; part < 3; ++part) {
        // The last part takes all the remaining text, so in "1/2/2016/5" it is "2016/5", which
        // Number refuses for its slash.
        const std::size_t end = part < 2 ? text.find(separator, begin) : text.size();
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        parts[part] = text.substr(begin, end - begin);
        begin = end + 1;
    }
    // The positions of the year, the month and the day among the three.
    int year = 2, month = 0, day = 1;
    if (style == DateStyle::European) {
        month = 1;
        day = 0;
    } else if (style == DateStyle::Scientific) {
        year = 0;
        month = 1;
        day = 2;
    }
    const auto y = Number(parts[year], kLongestYear, true);
    const auto m = Number(parts[month], kLongestMonthOrDay, false);
    const auto d = Number(parts[day], kLongestMonthOrDay, false);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    return CalendarDate{*y, *m, *d};
}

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
        // The buffer holds the longest case, three times "-2147483648" and two slashes, so
        // to_chars cannot run out of room. It writes no terminating zero; the string is built from
        // the two ends.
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
    // Comparing with DateStyleName keeps both directions in agreement; the match is exact, so
    // "European" finds nothing.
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
