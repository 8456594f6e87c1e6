#pragma once

#include <iosfwd>
#include <string>

#include "chart/chart.h"
#include "cli/options.h"

namespace kalvero::cli {

// The birth place, zone and fold options that `chart` and `periods` share:
// --place QUERY | --latitude DEG --longitude DEG --zone ZONE, --zone overriding a place's zone,
// --fold earlier|later and --no-reverse-at-night.
void AddChartPlaceOptions(OptionTable& table);

// The usage lines of those options.
extern const char* const kChartPlaceUsage;

// Whether any place, coordinate or zone option was given.
bool HasChartPlace(const ParsedOptions& options);

// The chart input of a local date and time from the options. A place query takes the first
// match of the atlas; when there were several, a note naming the one taken goes to `notes`.
// Throws UsageError for a wrong combination of options, EPlaceNotFound, or
// ECoordinateOutOfRange for a coordinate that is no number or off the globe.
chart::ChartInput ReadChartInput(const ParsedOptions& options, const chart::CivilDateTime& local,
                                 std::ostream& notes);

}  // namespace kalvero::cli
