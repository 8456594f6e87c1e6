#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero::rtl {

// Date-time serials count days since 1899-12-30 00:00 (proleptic Gregorian calendar); the
// fraction is the time of day.
struct CivilDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};
struct ClockTime {
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
};
struct DecodedDateTime {
    CivilDate date;
    ClockTime time;
};

double EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day);
double EncodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                  std::int32_t millisecond);

// Rounds to the nearest millisecond first, so the date and the time name the same instant.
// Throws EConvertError for a serial that is not finite or lies beyond year 9999.
DecodedDateTime DecodeDateTime(double serial);

// Formats a serial with a pattern: d dd m mm yy yyyy h hh n nn (m/mm after h are minutes)
// s ss z zzz am/pm a/p ampm, "/" and ":" as the current separators, quoted literals.
std::string FormatDateTime(std::string_view pattern, double serial);

// The date part under the short date format ("2/24/2016" by default).
std::string DateToStr(double serial);

}  // namespace kalvero::rtl
