#pragma once

#include <string>
#include <vector>

#include "chart/lot_names.h"

#include "periods/period_listing.h"

namespace kalvero::cli {

// The local Julian day of a moment option's text (Y-M-D[THH:MM]). Throws UsageError naming the
// option for a text that is no moment, periods::EListingOutOfRange for a date the calendar
// does not have.
double ReadMomentOption(const std::string& option, const std::string& text);

// The four periods in force at the moment text (Y-M-D[THH:MM]) of a listing, as four lines
//   Level 1: Gemini, 2010-07-08 14:54 to 2030-03-25 14:54
// or as one JSON object
//   {"at": "...", "active": [{"level": 1, "sign": "Gemini", "begins": "...", "ends": "..."},
//    ... four entries], "next_change": "..."}
// with names long or short as the rows. Throws UsageError for a text that is no moment,
// periods::EListingOutOfRange for a date the calendar does not have, and
// periods::EMomentOutOfRange for a moment no listed period contains.
std::string ActivePeriodsOutput(const periods::ListingFrame& frame, const std::string& momentText,
                                bool longSignNames, bool json);

// One lot's listing for the periods in force side by side.
struct LotFrame {
    chart::Lot lot = chart::Lot::Fortune;
    periods::ListingFrame frame;  // starting from the lot's sign
};

// The periods in force at the moment for each lot: a line "Fortune (Gemini)" followed by the
// four lines above, or one JSON object
//   {"at": "...", "lots": [{"lot": "fortune", "sign": "Gemini", "active": [...],
//    "next_change": "..."}, ...]}
// Throws as ActivePeriodsOutput.
std::string LotsActivePeriodsOutput(const std::vector<LotFrame>& lots,
                                    const std::string& momentText, bool longSignNames, bool json);

}  // namespace kalvero::cli
