/*
 * Turns a real number into a 32-bit integer by settling NaN and values past the limits first,
 * because casting those directly is undefined; 3000000000.0 becomes 2147483647 and -2.7 becomes
 * -2.
 */
#include "calendar/whole_number.h"

#include <cmath>
#include <limits>

namespace kalvero::calendar {

std::int32_t TruncateToInt32(long double x) {
    constexpr long double kLowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(x)) {
        return 0;
    }
    const long double whole = std::trunc(x);
    if (whole <= kLowest) {
        return std::numeric_limits<std::int32_t>::lowest();
    }
    if (whole >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(whole);
}

}  // namespace kalvero::calendar
