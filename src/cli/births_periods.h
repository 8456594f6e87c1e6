#pragma once

#include "cli/options.h"
#include "periods/period_listing.h"

namespace kalvero::cli {

// `periods --birth ID [--db PATH]`: the listing input of a saved birth (name, date, time,
// starting sign, number of periods, switches, date style), which the other options of
// `periods` then override. The births file is chosen as for `births`.
// Throws UsageError for an id of the wrong form, EStoreError for an unknown id.
periods::GeneralListingInput SavedBirthListing(const ParsedOptions& options);

}  // namespace kalvero::cli
