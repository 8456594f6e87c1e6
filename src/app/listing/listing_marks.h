#pragma once

#include <optional>
#include <vector>

#include "app/listing/period_marks.h"
#include "periods/active_periods.h"
#include "periods/period_listing.h"

namespace kalvero::app {

// The marks of a listing's rows as the lists show them for Fortune's sign (a sign index): the
// core's (periods::MarksOfGeneralList, MarksOfLevel34List), counted from the sign the
// listing's rules count the peaks from.

// Whether the row of a period with these marks is set in bold (periods::RowIsBold): the lists
// and the reports ask here.
bool IsBold(const PeriodMarks& marks);

// The sign the listing's angles and peaks count from, given Fortune's sign.
int PeakCountingSignOf(const periods::GeneralList& list, int fortuneSign);

// One entry per period of the general list.
std::vector<PeriodMarks> GeneralListMarks(const periods::GeneralList& list, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active);

// One entry per period of the level 3-4 list opened from the general list's period row
// `openedIndex` (an index into list.periods).
std::vector<PeriodMarks> Level34ListMarks(const periods::GeneralList& list, std::size_t openedIndex,
                                          const periods::Level34List& level34, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active);

}  // namespace kalvero::app
