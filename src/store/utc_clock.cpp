/*
 * Reads the time for saved births from the system or from a manually set clock.
 */
#include "store/utc_clock.h"

#include <chrono>

namespace kalvero::store {

std::int64_t SystemUtcClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t ManualUtcClock::NowMs() const {
    // Returns the time before stepping: 1000 with step 5 gives 1000, then 1005.
    const std::int64_t now = ms_;
    ms_ += step_;
    return now;
}

}  // namespace kalvero::store
