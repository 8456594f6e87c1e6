/*
 * Lets callers do trigonometry in degrees and brings angles or hours back into one turn. Clamping
 * keeps a ratio rounded just past 1 from turning into NaN in the inverse sine and cosine. The two
 * reductions differ at the modulus itself: for 360, ReduceBelowModulus gives 0 and
 * ReduceUpToModulus keeps 360.
 */
#include "astro/sky_numeric.h"

#include <cmath>
#include <limits>

namespace kalvero::astro {
namespace {

// NaN fails both comparisons and is passed through.
long double ClampToUnit(long double x) {
    if (x > 1.0L) {
        return 1.0L;
    }
    if (x < -1.0L) {
        return -1.0L;
    }
    return x;
}

}  // namespace

long double SinDeg(long double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
long double CosDeg(long double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}
long double TanDeg(long double degrees) {
    return std::tan(degrees * kRadiansPerDegree);
}

long double AsinDeg(long double x) {
    return std::asin(ClampToUnit(x)) * kDegreesPerRadian;
}
long double AcosDeg(long double x) {
    return std::acos(ClampToUnit(x)) * kDegreesPerRadian;
}
long double AtanDeg(long double x) {
    return std::atan(x) * kDegreesPerRadian;
}

long double Atan2Deg(long double y, long double x) {
    return std::atan2(y, x) * kDegreesPerRadian;
}

long double ReduceBelowModulus(long double x, long double modulus) {
    long double r = x >= modulus ? std::fmod(x, modulus) : x;
    if (r < 0.0L) {
        // fmod keeps the sign of x, so -390 leaves -30, and adding the modulus gives 330.
        r = std::fmod(r, modulus);
        if (r < 0.0L) {
            r += modulus;
        }
        if (r >= modulus) {
            r = 0.0L;  // a tiny negative remainder rounded up to the modulus
        }
    }
    return r;
}

long double ReduceUpToModulus(long double x, long double modulus) {
    if (x < 0.0L) {
        long double r = std::fmod(x, modulus);
        if (r < 0.0L) {
            r += modulus;
        }
        return r;
    }
    if (x <= modulus) {
        return x;
    }
    const long double r = std::fmod(x, modulus);
    // A multiple such as 720 leaves remainder 0 but must give 360, where repeated subtraction
    // would stop.
    return r == 0.0L ? modulus : r;
}

}  // namespace kalvero::astro
