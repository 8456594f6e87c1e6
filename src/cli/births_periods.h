#pragma once

#include <string>

#include "chart/chart.h"
#include "cli/options.h"
#include "periods/period_listing.h"
#include "store/birth_record.h"

namespace kalvero::cli {

// The saved birth of `--birth ID [--db PATH]`, the births file chosen as for `births`.
// Throws UsageError for an id of the wrong form, EStoreError for an unknown id.
store::BirthRecord SavedBirth(const ParsedOptions& options);

// The chart input of a saved birth. Throws std::runtime_error with `missing` as its message
// when the birth lacks its place or zone.
chart::ChartInput SavedBirthChartInput(const store::BirthRecord& birth, const std::string& missing);

// `periods --birth ID [--db PATH]`: the listing input of a saved birth (name, date, time,
// starting sign, number of periods, switches, date style), which the other options of
// `periods` then override. Throws as SavedBirth, and as SavedBirthChartInput for a birth that
// starts from a lot without its place.
periods::GeneralListingInput SavedBirthListing(const ParsedOptions& options);

}  // namespace kalvero::cli
