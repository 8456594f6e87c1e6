// The drill-down of a row of a general list, under the rules the list was made with.

#include "periods/active_periods.h"
#include "periods/loosing_marks.h"
#include "periods/period_listing.h"

namespace kalvero::periods {

namespace {

// Leaves out the periods, and their rows, that begin at or after the sub-period's end. They
// are the last ones of the list, as its periods run in time order.
void LeaveOutPastEnd(Level34List& opened, double subPeriodEnd) {
    const std::vector<bool> past = BeginsAfterSubPeriod(opened.periods, subPeriodEnd);
    std::size_t kept = 0;
    while (kept < past.size() && !past[kept]) {
        ++kept;
    }
    opened.periods.resize(kept);
    opened.rows.resize(kFirstPeriodPosition + kept);
}

}  // namespace

Level34List OpenListedPeriod(int position, const GeneralList& list, const std::string& name,
                             const RowStyle& style) {
    const PeriodRules& rules = list.frame.rules;
    Level34List opened = OpenPeriodRow(position, list.rowTable, name, style, rules);
    if (rules.pastParent == PastParentRule::Omit && !opened.periods.empty()) {
        const auto index = static_cast<std::size_t>(position - kFirstPeriodPosition);
        LeaveOutPastEnd(opened, SubPeriodEnd(list, index));
    }
    return opened;
}

}  // namespace kalvero::periods
