#pragma once

#include <cstdint>
#include <string>

namespace kalvero::chart {

// A date and time of day on a clock, in the system's calendar (Julian up to 4 October 1582,
// Gregorian after; astronomical years, 0 is 1 BC).
struct CivilDateTime {
    std::int32_t year = 2000;
    std::int32_t month = 1;
    std::int32_t day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Which reading of a local time the clocks showed twice (when they went back) to take.
// Refuse: neither; the conversion raises EAmbiguousLocalTime.
enum class Fold { Refuse, Earlier, Later };

// A local time read on a zone's clock at a place, and the universal time it names.
struct UniversalTime {
    double julianDay = 0.0;        // Julian day in universal time
    CivilDateTime universal;       // the same moment to the nearest second
    double zoneOffsetSeconds = 0;  // local minus universal
    std::string zoneAbbreviation;  // "CEST", "LMT", "UT", "+05:30"
};

// Throws EInvalidLocalTime for a date the calendar does not have (years -4712 to 9999) or a
// time outside 00:00:00 to 23:59:59.
void CheckCivilDateTime(const CivilDateTime& local);

// The universal time of a local date and time on the clock of `zone`: an IANA id with its full
// history (daylight saving, war time, double summer time), or a fixed offset ("+05:30", "-4",
// "UT"). Where the zone's history gives local mean time, the mean time of `longitude` (degrees,
// east positive: longitude / 15 hours) is used and the abbreviation is "LMT".
// Throws EInvalidLocalTime (see CheckCivilDateTime), EUnknownZone, ESkippedLocalTime for a
// time the clocks skipped, EAmbiguousLocalTime for one they showed twice unless `fold` says
// which reading to take, ECoordinateOutOfRange where local mean time applies and the longitude
// is not a number from -180 to 180.
UniversalTime ToUniversalTime(const CivilDateTime& local, const std::string& zone, double longitude,
                              Fold fold);

}  // namespace kalvero::chart
