#pragma once

#include <optional>
#include <string>

#include "chart/civil_time.h"

namespace kalvero::chart {

// The clock a birth's listing is written on: the zone's offset from universal time (local minus
// universal, in seconds) at the birth's local date and time. Nothing when the zone is empty or
// unknown, the local time has no single reading (skipped, or doubled with no reading chosen),
// the date is not in the calendar, or local mean time applies and the longitude is no number.
std::optional<double> BirthClockOffset(const CivilDateTime& local, const std::string& zone,
                                       double longitude, Fold fold);

// The Julian day on a clock `offsetSeconds` ahead of universal time of a universal date-time
// serial (days since 30 December 1899 at midnight).
double JulianDayOnClock(double universalSerial, double offsetSeconds);

// A clock's offset for a person to read: "UTC−04:00", "UTC+05:30", "UTC−04:56:02" (local mean
// time, to the second), "UTC+00:00"; the minus sign is U+2212.
std::string ClockOffsetLabel(double offsetSeconds);

}  // namespace kalvero::chart
