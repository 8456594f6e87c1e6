#pragma once

#include <cstdint>

namespace kalvero::calendar {

// Integer part by truncation toward zero, saturated at the 32-bit limits; 0 for a value that is
// no number. The one way a day, a year or a count computed as a real number becomes an integer.
std::int32_t TruncateToInt32(long double x);

}  // namespace kalvero::calendar
