/*
 * Computes three chart angles by evaluating one rising-point formula with different arguments.
 * ChartAnglesOf shifts the meridian and swaps the latitude for each angle, and then reduces every
 * result below 360.
 */
#include "astro/chart_angles.h"

#include "astro/sky_numeric.h"

namespace kalvero::astro {

// The ecliptic longitude rising at a meridian's right ascension (the Ascendant): Meeus,
// Astronomical Algorithms, 2nd ed., ch. 14, eq. 14.2.
double RisingLongitude(double meridianRasc, double latitude, double obliquity) {
    const long double phi = latitude == 90.0 ? 89.99L : static_cast<long double>(latitude);
    const long double theta = meridianRasc;
    const long double x = SinDeg(theta) * CosDeg(obliquity) + SinDeg(obliquity) * TanDeg(phi);
    if (x == 0.0L) {
        // The limit of the quotient below: +-90 degrees.
        return static_cast<double>(Atan2Deg(CosDeg(theta), 0.0L));
    }
    // The arctangent alone covers only -90 to 90. A negative denominator means the opposite half
    // of the circle, hence the 180 added below.
    long double longitude = AtanDeg(CosDeg(theta) / -x);
    if (-x < 0.0L) {
        longitude += 180.0L;
    }
    return static_cast<double>(longitude);
}

ChartAngles ChartAnglesOf(double trueRasc, double latitude, double trueObliquity) {
    const long double theta = trueRasc;
    ChartAngles angles;
    // With latitude 0 the tangent term vanishes, and the shift by 90 turns the quotient into
    // sin(theta) / (cos(theta) * cos(obliquity)).
    angles.midheaven = ReduceBelowModulus(
        RisingLongitude(static_cast<double>(theta - 90.0L), 0.0, trueObliquity), 360.0L);
    angles.ascendant =
        ReduceBelowModulus(RisingLongitude(trueRasc, latitude, trueObliquity), 360.0L);
    angles.vertex =
        ReduceBelowModulus(RisingLongitude(static_cast<double>(theta + 180.0L),
                                           static_cast<double>(90.0L - latitude), trueObliquity),
                           360.0L);
    return angles;
}

}  // namespace kalvero::astro
