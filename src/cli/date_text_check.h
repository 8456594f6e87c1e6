#pragma once

#include "calendar/date_style.h"
#include "cli/options.h"

namespace kalvero::cli {

// Unless --carry-over is given, refuses a --date text whose month or day does not exist in the
// calendar in force, as the window's "Show Julian" does, with the system's messages ("This day
// does not exist in February"). A text that cannot be read at all is left to the component,
// which reports it. With --carry-over the component's own carrying holds (2/30/2016 is
// 1 March 2016).
void CheckDateTextExists(const ParsedOptions& options, calendar::DateStyle style);

// The --carry-over line of a command's help.
extern const char* const kCarryOverUsage;

}  // namespace kalvero::cli
