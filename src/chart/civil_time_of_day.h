#pragma once

#include <cstdint>

#include "chart/civil_time.h"

namespace kalvero::chart {

// A date with a time of day given as a fraction of the day (0 <= fraction < 1), rounded to the
// nearest second; a fraction that rounds to midnight of the next day, or lies outside the day,
// gives the day's last second, 23:59:59.
CivilDateTime CivilDateTimeAt(std::int32_t year, std::int32_t month, std::int32_t day,
                              double dayFraction);

// The time of day of a local date and time as a fraction of the day (0 <= fraction < 1 for a
// time the clock shows).
double DayFractionOf(const CivilDateTime& local);

}  // namespace kalvero::chart
