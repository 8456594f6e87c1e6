#pragma once

#include <cstdint>

#include "calendar/whole_number.h"

// Numeric helpers shared by the sky computations: degree-based trigonometry with the
// component's conversion factors, clamped inverse functions, reductions and safe truncation.
namespace kalvero::astro {

inline constexpr long double kRadiansPerDegree = 0.017453292519943295L;
inline constexpr long double kDegreesPerRadian = 57.29577951308232L;
inline constexpr long double kDegreesPerHour = 15.0L;

long double SinDeg(long double degrees);
long double CosDeg(long double degrees);
long double TanDeg(long double degrees);

// Inverse functions in degrees. An argument pushed just beyond +-1 by rounding is clamped.
long double AsinDeg(long double x);
long double AcosDeg(long double x);
long double AtanDeg(long double x);
long double Atan2Deg(long double y, long double x);

// Reduces into 0 <= value < m as "while x >= m subtract m" and "while x < 0 add m" do, without
// the loop: subtracting m from a value whose spacing divides m is exact, and so is fmod, so both
// agree. A tiny negative value that rounds up to m on adding m becomes 0.
long double ReduceBelowModulus(long double x, long double modulus);

// The same result as "while x > m subtract m" (m itself stays), or, for a negative x,
// "while x < 0 add m", again without the loop.
long double ReduceUpToModulus(long double x, long double modulus);

// Integer part by truncation toward zero, saturated at the 32-bit limits (the calendar core's).
using calendar::TruncateToInt32;

// A cosine this small counts as zero: the angle lies within 0.02" of +-90 degrees.
inline constexpr long double kCosineOfRightAngle = 1e-7L;

}  // namespace kalvero::astro
