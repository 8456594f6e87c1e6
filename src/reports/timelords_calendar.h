#pragma once

#include <chrono>
#include <string>

#include "timelords/timelord_stack.h"

namespace kalvero::reports {

// The next changes of a time-lord stack as a calendar file (RFC 5545, see ical_report.h): one
// all-day event on the (Gregorian) date of each change, summary like
// "Fortune L2: Cancer to Capricorn (moderate peak)", the exact moment in its description, and
// a UID built from `birthKey` and the change, so that exporting again gives the same UIDs.
// Throws EEmptyReport when there is no change, ECalendarRange for a change outside the years
// 1 to 9999.
std::string TimeLordsCalendar(const timelords::TimeLordStack& stack, const std::string& birthKey,
                              std::chrono::sys_seconds stamp);

}  // namespace kalvero::reports
