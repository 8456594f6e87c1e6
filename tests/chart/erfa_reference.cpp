#include "erfa_reference.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace kalvero::chart::testing {

namespace {

constexpr double kDegreesPerRadian = 180.0 / ERFA_DPI;
constexpr double kSpeedOfLightAuPerDay = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;

double Degrees360(double radians) {
    return eraAnp(radians) * kDegreesPerRadian;
}

// A direction in the GCRS to the true ecliptic and equinox of date: bias, precession and
// nutation to the true equator, then the true obliquity about the x axis.
double TrueEclipticLongitude(double gcrs[3], double tt1, double tt2) {
    double npb[3][3];
    eraPnm06a(tt1, tt2, npb);
    double equatorial[3];
    eraRxp(npb, gcrs, equatorial);
    double dpsi = 0.0;
    double deps = 0.0;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    const double obliquity = eraObl06(tt1, tt2) + deps;
    const double y = equatorial[1] * std::cos(obliquity) + equatorial[2] * std::sin(obliquity);
    return Degrees360(std::atan2(y, equatorial[0]));
}

// A geometric geocentric position with the annual aberration of the Earth's barycentric
// velocity (au per day), the Earth `sunDistance` au from the Sun.
void Aberrated(double geometric[3], const double earthVelocity[3], double sunDistance,
               double apparent[3]) {
    double distance = 0.0;
    double direction[3];
    eraPn(geometric, &distance, direction);
    double velocity[3];
    for (int i = 0; i < 3; ++i) {
        velocity[i] = earthVelocity[i] / kSpeedOfLightAuPerDay;
    }
    const double bm1 = std::sqrt(1.0 - eraPdp(velocity, velocity));
    eraAb(direction, velocity, sunDistance, bm1, apparent);
}

// Apparent Sun: the Sun's barycentric position a light time earlier, seen from the Earth's
// barycentric position now, with the annual aberration of the Earth's barycentric velocity.
double ApparentSun(double tt1, double tt2) {
    double helio[2][3];
    double bary[2][3];
    eraEpv00(tt1, tt2, helio, bary);
    double geometric[3];
    double distance = 0.0;
    for (int iteration = 0; iteration < 2; ++iteration) {
        const double lightTime = distance / kSpeedOfLightAuPerDay;
        double helioThen[2][3];
        double baryThen[2][3];
        eraEpv00(tt1, tt2 - lightTime, helioThen, baryThen);
        for (int i = 0; i < 3; ++i) {
            const double sunThen = baryThen[0][i] - helioThen[0][i];
            geometric[i] = sunThen - bary[0][i];
        }
        distance = eraPm(geometric);
    }
    double apparent[3];
    Aberrated(geometric, bary[1], distance, apparent);
    return TrueEclipticLongitude(apparent, tt1, tt2);
}

// Apparent Moon: its geocentric position a light time earlier (the Earth's own motion cancels
// out of aberration and light time for a body that travels with it).
double ApparentMoon(double tt1, double tt2) {
    double pv[2][3];
    eraMoon98(tt1, tt2, pv);
    const double lightTime = eraPm(pv[0]) / kSpeedOfLightAuPerDay;
    eraMoon98(tt1, tt2 - lightTime, pv);
    return TrueEclipticLongitude(pv[0], tt1, tt2);
}

struct TerrestrialTime {
    double tt1;
    double tt2;
};

TerrestrialTime FromUniversalTime(double julianDayUt) {
    const double year = 2000.0 + (julianDayUt - ERFA_DJ00) / ERFA_DJY;
    return {ERFA_DJ00, julianDayUt - ERFA_DJ00 + DeltaTSeconds(year) / ERFA_DAYSEC};
}

}  // namespace

ReferencePlanet ErfaPlanet(double julianDayUt, int number) {
    const auto [tt1, tt2] = FromUniversalTime(julianDayUt);
    double earthHelio[2][3];
    double earthBary[2][3];
    eraEpv00(tt1, tt2, earthHelio, earthBary);
    double geometric[3] = {};
    double planet[2][3] = {};
    double distance = 0.0;
    for (int iteration = 0; iteration < 3; ++iteration) {
        const double lightTime = distance / kSpeedOfLightAuPerDay;
        eraPlan94(tt1, tt2 - lightTime, number, planet);
        eraPmp(planet[0], earthHelio[0], geometric);
        distance = eraPm(geometric);
    }
    double apparent[3];
    Aberrated(geometric, earthBary[1], eraPm(earthHelio[0]), apparent);
    return {TrueEclipticLongitude(apparent, tt1, tt2), eraPm(planet[0]), distance};
}

double MeanLunarNode(double julianDayUt) {
    const auto [tt1, tt2] = FromUniversalTime(julianDayUt);
    const double t = (tt1 - ERFA_DJ00 + tt2) / ERFA_DJC;
    const double mean = 125.0445479 - 1934.1362891 * t + 0.0020754 * t * t + t * t * t / 467441.0 -
                        t * t * t * t / 60616000.0;
    double dpsi = 0.0;
    double deps = 0.0;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    return Degrees360(mean / kDegreesPerRadian + dpsi);
}

double DeltaTSeconds(double year) {
    if (year < 1900.0) {
        const double t = year - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * t * t * t * t + t * t * t * t * t / 233174.0;
    }
    if (year < 1920.0) {
        const double t = year - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * t * t * t * t;
    }
    if (year < 1941.0) {
        const double t = year - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (year < 1961.0) {
        const double t = year - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (year < 1986.0) {
        const double t = year - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (year < 2005.0) {
        const double t = year - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    const double t = year - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

ReferencePositions ErfaPositions(double julianDayUt, double latitude, double longitude) {
    const double ut1 = ERFA_DJ00;
    const double ut2 = julianDayUt - ERFA_DJ00;
    const auto [tt1, tt2] = FromUniversalTime(julianDayUt);

    // Local apparent sidereal time and the true obliquity give the angles (Meeus, Astronomical
    // Algorithms, 2nd ed., ch. 13 and 14).
    const double ramc = eraAnp(eraGst06a(ut1, ut2, tt1, tt2) + longitude / kDegreesPerRadian);
    double dpsi = 0.0;
    double deps = 0.0;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    const double obliquity = eraObl06(tt1, tt2) + deps;
    const double phi = latitude / kDegreesPerRadian;
    const double midheaven = std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(obliquity));
    const double ascendant = std::atan2(std::cos(ramc), -(std::sin(ramc) * std::cos(obliquity) +
                                                          std::tan(phi) * std::sin(obliquity)));
    return {ApparentSun(tt1, tt2), ApparentMoon(tt1, tt2), Degrees360(ascendant),
            Degrees360(midheaven)};
}

}  // namespace kalvero::chart::testing
