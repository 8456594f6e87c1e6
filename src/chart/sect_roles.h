#pragma once

#include "chart/planets.h"
#include "chart/sect.h"

namespace kalvero::chart {

// The benefic and the malefic of the chart's sect and the two contrary to it: Jupiter and
// Saturn by day, Venus and Mars by night.
struct SectRoles {
    Planet beneficOfSect = Planet::Jupiter;
    Planet maleficOfSect = Planet::Saturn;
    Planet beneficContrary = Planet::Venus;
    Planet maleficContrary = Planet::Mars;
};
SectRoles RolesOfSect(Sect sect);

// A planet's role in a chart of the given sect.
enum class SectRole { None, BeneficOfSect, MaleficOfSect, BeneficContrary, MaleficContrary };
SectRole RoleOf(Planet planet, Sect sect);

// "benefic of the sect", "malefic of the sect", "benefic contrary to the sect", "malefic
// contrary to the sect", or "" for no role.
const char* SectRoleName(SectRole role);

// The sect a planet belongs to: the Sun, Jupiter and Saturn are diurnal, the Moon, Venus and
// Mars nocturnal; Mercury is diurnal as a morning star (rising before the Sun, its longitude
// behind the Sun's) and nocturnal as an evening star.
Sect SectOfPlanet(Planet planet, double longitude, double sunLongitude);

// Whether an ecliptic longitude stands above the horizon: on the half of the ecliptic from
// the Descendant through the Midheaven to the Ascendant.
bool AboveHorizon(double longitude, double ascendant);

// Whether a planet of `planetSect` stands in its sect's hemisphere in a chart of
// `chartSect`: a diurnal planet above the horizon by day and below it by night, a nocturnal
// planet the other way round.
bool InSectHemisphere(Sect planetSect, bool aboveHorizon, Sect chartSect);

}  // namespace kalvero::chart
