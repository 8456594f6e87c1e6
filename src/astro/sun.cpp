/*
 * Computes the Sun's longitude from its mean motion plus one sine term, and the sidereal hours at
 * which a position rises and sets. The two functions share no state. Cases without a rising are
 * reported through the outcome, with both times zero.
 */
#include "astro/sun.h"

#include <cmath>

#include "astro/sky_numeric.h"

namespace kalvero::astro {
namespace {

constexpr long double kLongitudeAtEpoch = 278.83354L;
constexpr long double kLongitudeOfPerigee = 282.596403L;
constexpr long double kTropicalYear = 365.2422L;
// (360 / pi) times the eccentricity 0.016718.
constexpr long double kCentreAmplitude = 1.9157416837994206L;

}  // namespace

// Duffett-Smith, Practical Astronomy with your Calculator: the position of the Sun (epoch 1980).
long double SunLongitudeLow(long double julianDay, long double epoch1980JulianDay) {
    const long double d = julianDay - epoch1980JulianDay;
    const long double n = ReduceUpToModulus(360.0L * d / kTropicalYear, 360.0L);
    long double meanAnomaly = n + kLongitudeAtEpoch - kLongitudeOfPerigee;
    // One addition is enough: n is at least 0 and the two constants differ by about -3.76.
    if (meanAnomaly < 0.0L) {
        meanAnomaly += 360.0L;
    }
    const long double centre = kCentreAmplitude * SinDeg(meanAnomaly);
    long double lambda = n + centre + kLongitudeAtEpoch;
    // The sum stays below 641, so a single subtraction suffices.
    if (lambda >= 360.0L) {
        lambda -= 360.0L;
    }
    return lambda;
}

// Duffett-Smith, Practical Astronomy with your Calculator: rising and setting.
SiderealRiseSet RiseAndSetSidereal(long double rightAscension, long double declination,
                                   long double latitude) {
    const long double cosPhi = CosDeg(latitude);
    // Must precede the division by cosPhi below.
    if (std::fabs(cosPhi) < kCosineOfRightAngle) {
        return {RiseSetOutcome::kGeographicPole, 0.0L, 0.0L};
    }
    const long double a = SinDeg(declination) / cosPhi;
    const long double b = TanDeg(latitude) * TanDeg(declination);
    if (a > 1.0L || a < -1.0L || b > 1.0L || b < -1.0L) {
        return {RiseSetOutcome::kNeverRisesOrSets, 0.0L, 0.0L};
    }
    const long double semiArc = AcosDeg(-b) / kDegreesPerHour;
    // Adding 24 first avoids a negative hour. At declination 0 the semi-arc is 6 hours, so right
    // ascension 5 rises at 23 and sets at 11, while 8 gives 26, reduced to 2. Exactly 24 is kept.
    long double rising = 24.0L + rightAscension - semiArc;
    if (rising > 24.0L) {
        rising -= 24.0L;
    }
    long double setting = rightAscension + semiArc;
    if (setting > 24.0L) {
        setting -= 24.0L;
    }
    return {RiseSetOutcome::kRisesAndSets, rising, setting};
}

}  // namespace kalvero::astro
