/*
 * Checks the nutation and obliquity functions directly, with plain numbers in and degrees out and
 * no component state between calls. The mean obliquity is compared with a second formula from the
 * transforms, and the nutation with known values in arc seconds. The last test covers the
 * functions that join these parts, adding the nutation to a mean right ascension or obliquity.
 */
#include "astro/nutation_obliquity.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "astro/transforms.h"

namespace kalvero::astro {
namespace {

// One arc second in degrees. Dividing a result by it gives arc seconds, the unit of the reference
// values.
constexpr double kArcSecond = 1.0 / 3600.0;

TEST(MeanObliquityOfMoment, AgreesWithTheEpochObliquityFrom1900To2020) {
    struct Case {
        const char* name;
        double januaryZeroJd;
    };
    const Case cases[] = {
        {"1900", 2415020.0}, {"1950", 2433282.5}, {"1980", 2444238.5},
        {"2000", 2451543.5}, {"2020", 2458849.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The allowed difference of 0.00001 degrees is 0.036 arc seconds.
        EXPECT_NEAR(MeanObliquityOfMoment(c.januaryZeroJd), ObliquityAtEpoch(c.januaryZeroJd),
                    0.00001);
    }
}

TEST(NutationOfMoment, ReproducesReferenceValues) {
    struct Case {
        const char* name;
        double julianDay;
        double longitudeArcSec;
        double obliquityArcSec;
        double toleranceArcSec;
    };
    const Case cases[] = {
        // The nine terms from the fundamental arguments at J2000.0 (D = 0).
        {"J2000.0", 2451545.0, -13.9824119, -5.7624332, 0.0001},
        // Meeus's worked example (full series -3.788", +9.443"); nine terms come within 0.1".
        {"1987 April 10 at 0 h", 2446895.5, -3.788, 9.443, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NutationAngles nutation = NutationOfMoment(c.julianDay);
        EXPECT_NEAR(nutation.longitude / kArcSecond, c.longitudeArcSec, c.toleranceArcSec);
        EXPECT_NEAR(nutation.obliquity / kArcSecond, c.obliquityArcSec, c.toleranceArcSec);
    }
}

TEST(NutationOfMoment, StaysFiniteFarFromTheEpoch) {
    // Polynomials in time grow enormous here but must not overflow, because the sine of an
    // infinite argument is NaN.
    for (const double jd : {-1.0e12, 1.0e12}) {
        SCOPED_TRACE(jd);
        const NutationAngles nutation = NutationOfMoment(jd);
        EXPECT_TRUE(std::isfinite(nutation.longitude));
        EXPECT_TRUE(std::isfinite(nutation.obliquity));
    }
}

TEST(MeridianAndTrueObliquity, AddTheCorrections) {
    EXPECT_DOUBLE_EQ(MeanRascOfMeridian(12.5), 187.5);
    // The equation of the equinoxes: nutation in longitude times the cosine of the obliquity.
    EXPECT_NEAR(TrueRascOfMeridian(100.0, 60.0, 0.004), 100.002, 1e-12);
    // The sum is about 360.0082 and stays above 360, so a caller that needs a value within the
    // circle has to reduce it.
    EXPECT_NEAR(TrueRascOfMeridian(359.999, 23.44, 0.01),
                359.999 + 0.01 * std::cos(23.44 * std::numbers::pi / 180),
                1e-12);  // not reduced
    EXPECT_DOUBLE_EQ(TrueObliquity(23.44, -0.0016), 23.4384);
}

}  // namespace
}  // namespace kalvero::astro
