#pragma once

#include <cmath>

#include "astro/exceptions.h"

namespace kalvero::astro {

// Degrees as written to a plain angle property; a value that is no number is refused, so no
// field ever holds NaN or infinity.
inline double RequireFiniteDegrees(double value) {
    if (!std::isfinite(value)) {
        throw ELocationOutOfRange("Value must be a finite number of degrees");
    }
    return value;
}

// A day of the month with its fraction, as given to a Julian-day conversion; a value that is
// no number has no Julian day and is refused before anything is stored.
inline double RequireFiniteDay(double day) {
    if (!std::isfinite(day)) {
        throw EDateOutOfRange("The day must be a finite number");
    }
    return day;
}

}  // namespace kalvero::astro
