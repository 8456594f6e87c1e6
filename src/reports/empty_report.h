#pragma once

#include <stdexcept>

namespace kalvero::reports {

// A report, print or export that has nothing to show.
class EEmptyReport : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The one message of everything that needs listed periods (printing, a report or an export, the
// timeline's image, the moment in the lists) when none are listed.
inline constexpr const char* kNothingListed = "There are no periods listed: list the periods first";

}  // namespace kalvero::reports
