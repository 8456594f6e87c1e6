#pragma once

#include "chart/chart.h"
#include "periods/period_listing.h"

namespace kalvero::app {

// A listing input whose birth date and time are moved from the birth's local clock to its
// universal date and time, read on the zone (and, for local mean time, the longitude) of
// `place`: what a listing reckoned in universal time starts from. Throws the chart's errors
// for a time of day that is no time or a local time the zone does not have.
periods::GeneralListingInput InUniversalTime(periods::GeneralListingInput input,
                                             const chart::ChartInput& place);

}  // namespace kalvero::app
