/*
 * Works out how planets relate to the sect of a chart. One table of roles per sect feeds the
 * lookup of a single planet's role, while a planet's own sect, its side of the horizon and the
 * chart's sect combine in the hemisphere test. All functions are pure and angles are in degrees.
 */
#include "chart/sect_roles.h"

#include "chart/lots.h"

namespace kalvero::chart {

// The benefics and malefics of each sect and the planets' sects (Ptolemy, Tetrabiblos, trans.
// Robbins, Loeb 1940, I.5 and I.7; Brennan, Hellenistic Astrology, 2017, ch. 8).
SectRoles RolesOfSect(Sect sect) {
    if (sect == Sect::Day) {
        // The values follow the field order of SectRoles: benefic and malefic of the sect, then
        // the two contrary ones.
        return {Planet::Jupiter, Planet::Saturn, Planet::Venus, Planet::Mars};
    }
    return {Planet::Venus, Planet::Mars, Planet::Jupiter, Planet::Saturn};
}

SectRole RoleOf(Planet planet, Sect sect) {
    const SectRoles roles = RolesOfSect(sect);
    if (planet == roles.beneficOfSect) {
        return SectRole::BeneficOfSect;
    }
    if (planet == roles.maleficOfSect) {
        return SectRole::MaleficOfSect;
    }
    if (planet == roles.beneficContrary) {
        return SectRole::BeneficContrary;
    }
    if (planet == roles.maleficContrary) {
        return SectRole::MaleficContrary;
    }
    // The Sun, the Moon and Mercury end up here in either sect.
    return SectRole::None;
}

const char* SectRoleName(SectRole role) {
    switch (role) {
        case SectRole::BeneficOfSect:
            return "benefic of the sect";
        case SectRole::MaleficOfSect:
            return "malefic of the sect";
        case SectRole::BeneficContrary:
            return "benefic contrary to the sect";
        case SectRole::MaleficContrary:
            return "malefic contrary to the sect";
        case SectRole::None:
            break;
    }
    return "";
}

Sect SectOfPlanet(Planet planet, double longitude, double sunLongitude) {
    switch (planet) {
        case Planet::Sun:
        case Planet::Jupiter:
        case Planet::Saturn:
            return Sect::Day;
        case Planet::Moon:
        case Planet::Venus:
        case Planet::Mars:
            return Sect::Night;
        case Planet::Mercury:
            break;
    }
    // Normalizing handles the step from 360 to 0: Mercury at 350 with the Sun at 10 is 340 ahead,
    // hence behind the Sun and diurnal. Differences of exactly 0 or 180 count as nocturnal.
    const double aheadOfSun = Normalized360(static_cast<long double>(longitude) - sunLongitude);
    return aheadOfSun > 180.0 ? Sect::Day : Sect::Night;
}

bool AboveHorizon(double longitude, double ascendant) {
    // With the Ascendant at 100, longitude 280 gives 180 and counts as above, while 100 itself
    // gives 0 and counts as below.
    return Normalized360(static_cast<long double>(longitude) - ascendant) >= 180.0;
}

bool InSectHemisphere(Sect planetSect, bool aboveHorizon, Sect chartSect) {
    // A planet sharing the chart's sect belongs above the horizon, any other below. So a nocturnal
    // planet by day is in its hemisphere when it is below.
    const bool sectAbove = planetSect == chartSect;
    return aboveHorizon == sectAbove;
}

}  // namespace kalvero::chart
