#pragma once

#include <stdexcept>

namespace kalvero::astro {

// Raised by the component's validating setters; each carries only its message.

// Calendar values: days, months, years and Julian days the component cannot hold.
class EDateOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The message of a Julian day whose calendar date cannot be derived.
inline constexpr const char* kNoCalendarDate =
    "This Julian day cannot be converted to a calendar date";

// Geographic and sky coordinates.
class ELocationOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Sidereal times.
class ESiderealTOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvero::astro
