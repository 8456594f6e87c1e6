/*
 * Converts between a fraction of a day and clock hours, minutes and seconds, passing the date
 * through unchanged.
 */
#include "chart/civil_time_of_day.h"

#include <cmath>

#include "rtl/date_time_format.h"

namespace kalvero::chart {

namespace {

constexpr long kSecondsPerDay = 86400;

}  // namespace

CivilDateTime CivilDateTimeAt(std::int32_t year, std::int32_t month, std::int32_t day,
                              double dayFraction) {
    const double seconds = std::round(dayFraction * kSecondsPerDay);
    // 0.999999 of a day is 86399.91 seconds and rounds to 86400, which would read 24:00:00; it
    // becomes 86399, or 23:59:59. A NaN fails both comparisons and ends there too.
    const long whole = seconds >= 0.0 && seconds < kSecondsPerDay ? static_cast<long>(seconds)
                                                                  : kSecondsPerDay - 1;
    return {year,
            month,
            day,
            static_cast<int>(whole / 3600),
            static_cast<int>(whole / 60 % 60),
            static_cast<int>(whole % 60)};
}

double DayFractionOf(const CivilDateTime& local) {
    return rtl::EncodeTime(local.hour, local.minute, local.second, 0);
}

}  // namespace kalvero::chart
