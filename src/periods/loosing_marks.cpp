#include "periods/loosing_marks.h"

#include <cstdint>

#include "periods/row_format.h"

namespace kalvero::periods {

namespace {

// One step forward and the jump to the opposite sign.
constexpr std::int64_t kStepAfterLoosing = 7;

bool IsFirstOfSequence(PeriodLevel level) {
    return level == PeriodLevel::General || level == PeriodLevel::Level3;
}

}  // namespace

std::vector<bool> LoosingMarks(const std::vector<PeriodRow>& periods) {
    std::vector<bool> marks(periods.size(), false);
    // The last period seen at the upper level of the list (general or level 3) and at the
    // lower one; the lower level's sequence starts with the upper period's sign.
    const PeriodRow* upper = nullptr;
    const PeriodRow* lower = nullptr;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const PeriodRow& period = periods[i];
        const PeriodRow* previous = IsFirstOfSequence(period.level) ? upper : lower;
        marks[i] = previous != nullptr &&
                   static_cast<std::int64_t>(period.sign) - previous->sign == kStepAfterLoosing;
        if (IsFirstOfSequence(period.level)) {
            upper = &period;
        }
        lower = &period;
    }
    return marks;
}

std::vector<bool> BeginsAfterSubPeriod(const std::vector<PeriodRow>& level34Periods,
                                       double subPeriodEnd) {
    const std::int64_t end = MillisecondCount(subPeriodEnd);
    std::vector<bool> marks;
    marks.reserve(level34Periods.size());
    for (const PeriodRow& period : level34Periods) {
        marks.push_back(MillisecondCount(period.julianDay) >= end);
    }
    return marks;
}

}  // namespace kalvero::periods
