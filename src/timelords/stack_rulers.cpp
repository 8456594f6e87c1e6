/*
 * Gathers the signs and lords ruling in a finished stack into two sorted lists without repeats. It
 * only reads the stack, so the order of collection does not matter.
 */
#include "timelords/stack_rulers.h"

#include <algorithm>

#include "zodiac/sign_index.h"

namespace kalvero::timelords {

namespace {

template <typename T>
void SortUnique(std::vector<T>& values) {
    // std::unique removes only neighbouring equals, so the sort has to come first.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

StackRulers RulersOf(const TimeLordStack& stack) {
    StackRulers rulers;
    for (const LotReleasing& releasing : stack.releasing) {
        // Only the two upper levels, general period and sub-period, count as rulers here.
        for (std::size_t level = 0; level < 2; ++level) {
            // Listed sign numbers must become sign indexes to match the profected signs and suit
            // DomicileLord; a number without an index counts as 0, Aries.
            const std::int32_t sign =
                zodiac::SignIndexOfNumber(releasing.periods.levels[level].sign).value_or(0);
            rulers.signs.push_back(sign);
            rulers.lords.push_back(DomicileLord(sign));
        }
    }
    for (const ProfectedPeriod& period : {stack.profection.year, stack.profection.month}) {
        rulers.signs.push_back(period.sign);
        rulers.lords.push_back(period.lord);
    }
    rulers.lords.push_back(stack.firdaria.period.lord);
    if (stack.firdaria.subPeriod) {
        rulers.lords.push_back(stack.firdaria.subPeriod->lord);
    }
    SortUnique(rulers.signs);
    SortUnique(rulers.lords);
    return rulers;
}

}  // namespace kalvero::timelords
