/*
 * Translates rule choices into the numbers and yes-or-no answers that period computations need, as
 * plain functions without state.
 */
#include "periods/period_rules.h"

namespace kalvero::periods {

std::int32_t PeriodVariant(YearRule year) {
    switch (year) {
        case YearRule::Days365Capricorn30:
            return 0;
        case YearRule::Days360Capricorn30:
            return 1;
        case YearRule::Days360Capricorn27:
            break;
    }
    // The last choice breaks out of the switch to this return, so a value outside the enumeration
    // is also treated as variant 2.
    return 2;
}

bool LoosesBondAt(LoosingRule loosing, int level) {
    switch (loosing) {
        case LoosingRule::Never:
            return false;
        case LoosingRule::Level2Only:
            return level == 2;
        case LoosingRule::Levels2To4:
            break;
    }
    // Level 1 is outside this range, so general periods get false under every rule.
    return level >= 2 && level <= 4;
}

int PeakCountingSign(PeaksFromRule peaksFrom, int fortuneSign, int releasedSign) {
    return peaksFrom == PeaksFromRule::ReleasedLot ? releasedSign : fortuneSign;
}

}  // namespace kalvero::periods
