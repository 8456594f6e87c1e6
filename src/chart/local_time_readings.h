#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kalvero::chart {

// One stretch of a zone's clock: from `begin` up to (not including) `end`, counted in seconds
// of universal time from 1970-01-01 00:00, the clock shows universal time plus
// `offsetSeconds` and is called `abbreviation`.
struct ClockPeriod {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    double offsetSeconds = 0.0;
    std::string abbreviation;
};

// What a local clock time names: one moment, none (the clocks skipped it), or two (the clocks
// showed it twice).
struct LocalTimeReadings {
    enum class Kind { Unique, Skipped, Doubled };
    Kind kind = Kind::Unique;
    ClockPeriod first;   // Unique: its period. Skipped: the one before the gap. Doubled: earlier.
    ClockPeriod second;  // Skipped: the period after the gap. Doubled: the later reading's.
};

// The clock period of a zone at a universal second.
using ClockPeriodAt = std::function<ClockPeriod(std::int64_t universalSeconds)>;

// The readings of a local clock time (seconds from 1970-01-01 00:00 counted on the local
// clock) on a clock whose periods `periodAt` gives; every offset lies within a day of universal
// time.
LocalTimeReadings ReadLocalTime(std::int64_t localSeconds, const ClockPeriodAt& periodAt);

}  // namespace kalvero::chart
