#pragma once

#include <string>

#include "chart/civil_time.h"

namespace kalvero::chart {

// ISO 8601 in universal time, "1946-06-14T14:54:00Z" (years before 0 as "-0099"). The date is
// the system's calendar date: Julian up to 4 October 1582.
std::string UniversalTimeText(const CivilDateTime& universal);

}  // namespace kalvero::chart
