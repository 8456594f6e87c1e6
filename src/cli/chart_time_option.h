#pragma once

#include <string>

#include "chart/civil_time.h"
#include "periods/birth_moment.h"

namespace kalvero::cli {

// "14:05" or "14:05:30" on a date: the local date and time of a chart. Throws
// EInvalidLocalTime for any other text or a time outside the day.
chart::CivilDateTime ParseChartTime(const std::string& text, const periods::BirthDate& date);

}  // namespace kalvero::cli
