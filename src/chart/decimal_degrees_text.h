#pragma once

#include <string_view>

namespace kalvero::chart {

// Reads a signed decimal number of degrees ("48.8566", "+2.35", "-0.1278"), the whole text
// and nothing else. Throws ECoordinateOutOfRange "'TEXT' is not a WHAT in decimal degrees"
// for anything else; the range is checked where the place is used.
double ParseDecimalDegrees(std::string_view text, const char* what);

}  // namespace kalvero::chart
