/*
 * Passes the window's lists to the core's marking rules, first turning Fortune's sign into the
 * sign peaks are counted from. Both lists take that sign from the general list's frame, so their
 * peaks agree.
 */
#include "app/listing/listing_marks.h"

#include "periods/fortune_angle.h"
#include "periods/listing_marks.h"

namespace kalvero::app {

// Loosing plays no part in bold; only the peak and active marks are passed on.
bool IsBold(const PeriodMarks& marks) {
    return periods::RowIsBold(marks.peak, marks.active);
}

int PeakCountingSignOf(const periods::GeneralList& list, int fortuneSign) {
    return periods::PeakCountingSign(list.frame, fortuneSign);
}

std::vector<PeriodMarks> GeneralListMarks(const periods::GeneralList& list, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active) {
    return periods::MarksOfGeneralList(list, PeakCountingSignOf(list, fortuneSign), active);
}

// The index must name the period of this list that level34 was opened from.
std::vector<PeriodMarks> Level34ListMarks(const periods::GeneralList& list, std::size_t openedIndex,
                                          const periods::Level34List& level34, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active) {
    return periods::MarksOfLevel34List(list, openedIndex, level34,
                                       PeakCountingSignOf(list, fortuneSign), active);
}

}  // namespace kalvero::app
