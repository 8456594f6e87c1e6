#include "calendar/date_style.h"

namespace kalvero::calendar {

std::string FormatDate(std::int32_t year, std::int32_t month, std::int32_t day, DateStyle style) {
    const std::string y = std::to_string(year);
    const std::string m = std::to_string(month);
    const std::string d = std::to_string(day);
    switch (style) {
        case DateStyle::European:
            return d + "/" + m + "/" + y;
        case DateStyle::Scientific:
            return y + "/" + m + "/" + d;
        case DateStyle::American:
            break;
    }
    return m + "/" + d + "/" + y;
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
