#pragma once

#include <cstdint>
#include <string>

#include "chart/civil_time.h"
#include "chart/ephemeris.h"
#include "chart/lots.h"
#include "chart/sect.h"

namespace kalvero::chart {

// What a chart is cast for: a local date and time on a zone's clock at a place.
struct ChartInput {
    CivilDateTime local;
    std::string placeName;   // shown only; may be empty
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    std::string zone;        // IANA id or fixed offset
    Fold fold = Fold::Refuse;
    bool reverseAtNight = true;
};

struct Chart {
    std::string place;
    double latitude = 0.0;
    double longitude = 0.0;
    std::string zone;
    UniversalTime time;
    EphemerisKind ephemeris = EphemerisKind::Swiss;
    double sun = 0.0;
    double moon = 0.0;
    double ascendant = 0.0;
    double midheaven = 0.0;
    Sect sect = Sect::Day;
    Lots lots;
    std::int32_t fortuneSign = 0;  // sign index, 0 Aries to 11 Pisces
    std::int32_t spiritSign = 0;
};

// The chart of a birth: its universal time, the Sun, the Moon, the Ascendant and Midheaven,
// the sect and the Lots of Fortune and Spirit with their signs. Throws ECoordinateOutOfRange,
// EInvalidLocalTime, EUnknownZone, ESkippedLocalTime, EAmbiguousLocalTime or EEphemerisRange.
Chart CastChart(const ChartInput& input, const Ephemeris& ephemeris);

}  // namespace kalvero::chart
