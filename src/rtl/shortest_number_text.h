#pragma once

#include <string>

namespace kalvero::rtl {

// A double with as few digits as read back as the same number ("2457442.8151157405", "0.1",
// "-73.83", "1e+300"); "inf", "-inf" or "nan" for a value that is not finite.
std::string ShortestNumberText(double value);

}  // namespace kalvero::rtl
