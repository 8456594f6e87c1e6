#include "astro/nutation_obliquity.h"

#include <array>
#include <cmath>

#include "astro/sky_numeric.h"

namespace kalvero::astro {
namespace {

constexpr long double kJ2000 = 2451545.0L;
constexpr long double kDaysPerCentury = 36525.0L;

struct FundamentalArguments {
    long double node;        // mean longitude of the Moon's ascending node
    long double sun;         // mean longitude of the Sun
    long double moon;        // mean longitude of the Moon
    long double sunAnomaly;  // mean anomaly of the Sun
};

FundamentalArguments ArgumentsAt(long double d, long double t) {
    const long double t2 = t * t;
    const long double t3 = std::pow(t, 3.0L);
    return {
        125.0445222222L - 0.052953764841433L * d + 0.002070833333333L * t2 + 2.222222222e-6L * t3,
        280.4664568589L + 0.985647360102874L * d + 0.000303203535605L * t2 + 2.0053523e-8L * t3,
        218.3164325L + 13.17639647754579L * d - 0.001611666666667L * t2 + 5.2777778e-6L * t3,
        357.5277233L + 0.985600283093772L * d - 0.000160277777778L * t2 - 3.3333333e-6L * t3,
    };
}

struct NutationTerm {
    long double argument;   // degrees
    long double longitude;  // seconds of arc, times the sine
    long double obliquity;  // seconds of arc, times the cosine
};

}  // namespace

long double MeanRascOfMeridian(long double localSiderealTime) {
    return localSiderealTime * kDegreesPerHour;
}

// The mean obliquity as a sine fit about J2000 with fixed terms of the system's own (within
// 0.0001 degrees of Meeus, Astronomical Algorithms, 2nd ed., ch. 22, eq. 22.2, for 0 to 4000).
long double MeanObliquityOfMoment(long double julianDay) {
    const long double t = (julianDay - kJ2000) / kDaysPerCentury;
    return 23.4378694L + 0.85142L * SinDeg(0.095L - 0.8751L * t);
}

// Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (the nine largest terms of table 22.A).
NutationAngles NutationOfMoment(long double julianDay) {
    const long double d = julianDay - kJ2000;
    const long double t = d / kDaysPerCentury;
    const FundamentalArguments a = ArgumentsAt(d, t);
    const std::array<NutationTerm, 9> terms{{
        {a.node, -17.1996L - 0.01742L * t, 9.2025L},
        {2.0L * a.node, 0.2062L, -0.0895L},
        {2.0L * a.sun, -1.3187L, 0.5736L},
        {2.0L * a.moon, -0.2274L, 0.0977L},
        {a.sunAnomaly, 0.1426L, 0.0054L},
        {2.0L * a.sun + a.sunAnomaly, -0.0517L, 0.0224L},
        {2.0L * a.sun - a.sunAnomaly, 0.0217L, -0.0095L},
        {2.0L * a.sun - a.node, 0.0129L, -0.0070L},
        {2.0L * a.moon - a.node, -0.0386L, 0.0200L},
    }};
    long double inLongitude = 0.0L;
    long double inObliquity = 0.0L;
    for (const NutationTerm& term : terms) {
        inLongitude += term.longitude * SinDeg(term.argument);
        inObliquity += term.obliquity * CosDeg(term.argument);
    }
    return {inLongitude / 3600.0L, inObliquity / 3600.0L};
}

long double TrueRascOfMeridian(long double meanRasc, long double meanObliquity,
                               long double nutationInLongitude) {
    return meanRasc + nutationInLongitude * CosDeg(meanObliquity);
}

long double TrueObliquity(long double meanObliquity, long double nutationInObliquity) {
    return meanObliquity + nutationInObliquity;
}

}  // namespace kalvero::astro
