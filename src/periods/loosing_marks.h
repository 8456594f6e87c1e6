#pragma once

#include <vector>

#include "periods/period_row.h"

namespace kalvero::periods {

// The loosing of the bond: after the twelfth period of a sequence the next one jumps to the
// sign opposite the sequence's first. The period after such a jump is marked, at every level:
// the 13th sub-period of a general period, the 13th level-3 period of a sub-period, the 13th
// level-4 period of a level-3 period, and, when the listing looses the bond among general
// periods, the 13th, 25th, ... general period.
//
// One mark per period, in the order given: the periods of a general list (levels 1 and 2) or of
// a level 3-4 list (levels 3 and 4), as the listing writes them with their sign numbers not
// reduced. A period is marked when its sign number is 7 above that of the period before it in
// its own sequence (one step forward plus the jump of 6).
std::vector<bool> LoosingMarks(const std::vector<PeriodRow>& periods);

// For a level 3-4 list: which periods begin at or after `subPeriodEnd`, the end of the chosen
// sub-period (see SubPeriodEnd in active_periods.h). The drill-down always covers a
// sub-period's full length, so where the general list cut the sub-period off these periods
// fall in the next general period. Compared as the rows show them, to the millisecond.
std::vector<bool> BeginsAfterSubPeriod(const std::vector<PeriodRow>& level34Periods,
                                       double subPeriodEnd);

}  // namespace kalvero::periods
