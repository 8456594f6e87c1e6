#pragma once

#include <string>

#include "periods/period_listing.h"

namespace kalvero::cli {

// `periods --compare NAME`: the general periods and sub-periods of two listings of one birth
// under two sets of rules, side by side where their signs or start dates differ. A period is
// named by its general period's number and its place in that period (1.1 the first general
// period, 1.2 its second sub-period, ...); a period only one listing has shows "-" on the
// other side:
//   Starts that differ between default and mine:
//   period  default          mine
//   3.13    Sa 2/24/2056     Cp 11/10/2056
std::string CompareListings(const periods::GeneralList& current, const std::string& currentName,
                            const periods::GeneralList& other, const std::string& otherName);

}  // namespace kalvero::cli
