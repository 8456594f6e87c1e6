#pragma once

#include <iosfwd>

#include "cli/options.h"
#include "periods/period_listing.h"
#include "store/birth_record.h"

namespace kalvero::cli {

// Under the rule that reckons the periods in universal time: the listing's birth date and time
// become the birth's universal date and time, read on the zone of the place options when they
// are given, else of the saved birth (`saved`, may be null). Throws std::runtime_error when
// neither gives a zone, and the chart's errors for a local time the zone does not have.
void ReckonInUniversalTime(const ParsedOptions& options, const store::BirthRecord* saved,
                           periods::GeneralListingInput& listing, std::ostream& notes);

}  // namespace kalvero::cli
