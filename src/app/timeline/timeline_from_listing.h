#pragma once

#include <optional>
#include <vector>

#include "app/listing/period_marks.h"
#include "app/timeline/timeline_model.h"
#include "periods/period_listing.h"

namespace kalvero::app {

// The timeline of a general list: each general period with the sub-periods its rows stand
// for (the general row for the first), their ends from the listing, the given marks (one per
// period row), the years along the way and today (a local Julian day) when known; the dates
// of the tooltips written in the date style.
TimelineModel TimelineFromListing(const periods::GeneralList& list,
                                  const std::vector<PeriodMarks>& marks,
                                  std::optional<double> today, calendar::DateStyle style);

}  // namespace kalvero::app
