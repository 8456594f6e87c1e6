#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chart/local_time_readings.h"

namespace kalvero::chart {

// The rule a compiled zone file of the system's tzdata gives for the years after its listed
// transitions: the POSIX TZ text on the file's last line ("EST5EDT,M3.2.0,M11.1.0",
// "<+12>-12"). Nothing where the file cannot be read or has no such line.
std::optional<std::string> ZoneFileRule(const std::string& zoneId);

// The clock period a POSIX TZ rule gives at a universal second (seconds from 1970-01-01
// 00:00). Nothing for a rule the reader does not understand.
std::optional<ClockPeriod> PosixRulePeriod(const std::string& rule, std::int64_t universalSeconds);

}  // namespace kalvero::chart
