#pragma once

#include <string>
#include <vector>

#include "astro/kest_date_time.h"

namespace kalvero::astro {

// Enters a local date text and a local time text into the component, as the window's
// "Show Julian" and every command do: the flags are cleared, the date is read in the component
// date order, then the time. Returns the system's message for each text that could not be read,
// in that order ("'2/24' is not a valid date", "'25:00' is not a valid time"); then the moment
// the component held before is put back, so that nothing has changed. Empty when both were read.
std::vector<std::string> EnterLocalDateAndTime(TKestDateTime& component,
                                               const std::string& dateText,
                                               const std::string& timeText);

}  // namespace kalvero::astro
