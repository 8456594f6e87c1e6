/*
 * Steps through the signs, counting ended periods so that the bond is loosed just once.
 */
#include "periods/sign_sequence.h"

namespace kalvero::periods {

void SignSequence::Step() {
    ++periodsEnded_;
    ++current_;
    if (loosesBond_ && periodsEnded_ == kPeriodsBeforeLoosing) {
        engine_.LooseBond(current_);
        current_ = engine_.ReturnCurrentSign();
    }
}

}  // namespace kalvero::periods
