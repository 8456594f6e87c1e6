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

}  // namespace kalvero::astro
