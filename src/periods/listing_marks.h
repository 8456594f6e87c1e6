#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "periods/active_periods.h"
#include "periods/period_listing.h"
#include "periods/period_marks.h"

namespace kalvero::periods {

// The marks of a listing's periods, the one account the lists, the timeline and the reports
// share: each period's sign counted from the peaks' counting sign and its peak graded by the
// listing's rules (frame.rules.peakGrades), the loosing of the bond, the periods in force at a
// moment when there is one and, for a level 3-4 list, the rows that begin at or after the
// opened sub-period's end.

// The sign index a listing's angles and peaks count from, given Fortune's (a sign index 0 to
// 11): Fortune's, or the released lot's (the listing's starting sign) when frame.rules say so.
int PeakCountingSign(const ListingFrame& frame, int fortuneSign);

// One entry per period of the general list (list.periods), counted from `countingSign` (a sign
// index, see PeakCountingSign); the periods in force at levels 1 and 2 are marked active.
// Throws std::invalid_argument for a counting sign outside 0 to 11 when the list has periods.
std::vector<PeriodMarks> MarksOfGeneralList(const GeneralList& list, int countingSign,
                                            const std::optional<ActivePeriods>& active = {});

// One entry per period of the level 3-4 list opened from list.periods[openedIndex]; the periods
// in force at levels 3 and 4 are marked active when that row is the sub-period in force.
// Throws std::out_of_range for an index past the last period row, and as MarksOfGeneralList.
std::vector<PeriodMarks> MarksOfLevel34List(const GeneralList& list, std::size_t openedIndex,
                                            const Level34List& opened, int countingSign,
                                            const std::optional<ActivePeriods>& active = {});

// The marks of a general period's first sub-period, which has no row of its own (the general
// row stands for it): the peak of the general's sign, and no loosing, being the first of its
// sequence. Whether it is in force is the caller's to say.
PeriodMarks FirstSubPeriodMarks(const PeriodMarks& generalRow);

}  // namespace kalvero::periods
