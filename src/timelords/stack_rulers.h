#pragma once

#include <cstdint>
#include <vector>

#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// The signs and lords that rule at a stack's moment, each once and in ascending order: the
// signs of each lot's general period and sub-period and of the profected year and month; the
// lords of the profected year and month, of the firdaria period and sub-period, and the
// domicile rulers of the lots' general periods and sub-periods.
struct StackRulers {
    std::vector<std::int32_t> signs;  // sign indexes
    std::vector<Lord> lords;
};

StackRulers RulersOf(const TimeLordStack& stack);

}  // namespace kalvero::timelords
