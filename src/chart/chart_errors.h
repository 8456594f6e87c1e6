#pragma once

#include <stdexcept>

namespace kalvero::chart {

// Raised by the birth chart's functions; each carries a message fit to show the user.

// A place query with no match, or an empty one.
class EPlaceNotFound : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The place atlas is missing or damaged.
class EAtlasUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A latitude beyond ±90 or a longitude beyond ±180 degrees, or one that is no number.
class ECoordinateOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A zone that is neither a known IANA id nor a fixed offset.
class EUnknownZone : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A local date or time that does not exist on any calendar or clock ("25:00", 30 February).
class EInvalidLocalTime : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A local time the clocks skipped when they went forward.
class ESkippedLocalTime : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A local time the clocks showed twice when they went back, with no choice of reading.
class EAmbiguousLocalTime : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A moment outside the ephemeris, or a position the ephemeris could not give.
class EEphemerisRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvero::chart
