#pragma once

#include <optional>
#include <vector>

#include "app/listing/period_marks.h"
#include "periods/active_periods.h"
#include "periods/fortune_angle.h"
#include "periods/period_listing.h"

namespace kalvero::app {

// The marks of a listing's rows, from the core's answers: the peak of each period's sign
// counted from Fortune's sign (a sign index) or, when the listing's rules say so, from the
// released lot's sign, graded by the listing's rules; the loosing of the bond, the periods in force
// at the chosen moment (when there is one) and, for a level 3-4 list, the rows that begin after the
// opened sub-period ends.

// Whether the row of a period with these marks is set in bold (periods::RowIsBold): the lists
// and the reports ask here.
bool IsBold(const PeriodMarks& marks);

// The core's peak of a mark.
periods::Peak CorePeak(PeakMark mark);

PeakMark PeakOfSign(std::int32_t sign, int countingSign, periods::PeakGradeRule grades);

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
