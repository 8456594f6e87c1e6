#pragma once

#include <stdexcept>

namespace kalvero::periods {

// Raised by a listing whose input lies outside what it can list: a birth date outside the
// calendar's years, or more general periods than a listing holds.
class EListingOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvero::periods
