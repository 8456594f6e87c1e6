#pragma once

#include "chart/chart.h"
#include "periods/period_listing.h"
#include "store/birth_record.h"

namespace kalvero::store {

// A birth record is the one value of a birth that the window, the command line and the births
// file share. These give what the listing and the chart are computed from.

// The listing input of a birth, with its own starting sign by hand (sign): the name, date,
// time, number of periods, switches and date style.
periods::GeneralListingInput ListingInputOf(const BirthRecord& birth);

// The chart input of a birth: its date and time on the clock of its zone at its place, its
// reading of a doubled hour. Throws std::invalid_argument when the latitude, longitude or zone
// is not known, and the time text's conversion error for a time that is no time of day.
chart::ChartInput ChartInputOf(const BirthRecord& birth);
// The same without the check: a latitude or longitude not known reads as 0 degrees (enough for
// the clock of a birth whose zone is known).
chart::ChartInput UncheckedChartInputOf(const BirthRecord& birth);

// Whether the latitude, longitude and zone of the birth are known.
bool HasChartPlace(const BirthRecord& birth);

// The starting sign chosen by hand, as a sign index; Pisces for a name no sign has (as the
// dial's label reads).
int HandSignOf(const BirthRecord& birth);

}  // namespace kalvero::store
