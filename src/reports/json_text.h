#pragma once

#include <string>
#include <string_view>

namespace kalvero::reports {

// Text as a JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// A double with as many digits as it takes to read the same number back ("2457442.8151157405").
std::string ShortestNumberText(double value);

}  // namespace kalvero::reports
