#pragma once

// An independent reference for the chart: the IAU's SOFA routines (ERFA) for the Sun, the
// Moon, the sidereal time, precession and nutation, and the angles from them. Used by the tests
// only.

namespace kalvero::chart::testing {

struct ReferencePositions {
    double sun;
    double moon;
    double ascendant;
    double midheaven;
};

// A planet seen from the Earth: apparent ecliptic longitude of date (degrees) and the planet's
// distances from the Sun and from the Earth (au).
struct ReferencePlanet {
    double longitude;
    double heliocentricDistance;
    double geocentricDistance;
};

// Positions at a universal-time Julian day (taken as UT1) for a place (degrees, east
// positive).
ReferencePositions ErfaPositions(double julianDayUt, double latitude, double longitude);

// Planet `number` of eraPlan94 (1 Mercury, 2 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus,
// 8 Neptune) at a universal-time Julian day: its heliocentric position a light time earlier,
// less the Earth's heliocentric position now, with the annual aberration.
ReferencePlanet ErfaPlanet(double julianDayUt, int number);

// The mean ascending node of the Moon on the true ecliptic and equinox of date (Meeus,
// Astronomical Algorithms, 2nd ed., ch. 47, plus the nutation in longitude).
double MeanLunarNode(double julianDayUt);

// TT - UT in seconds (Espenak and Meeus, Five Millennium Canon of Solar Eclipses, 2006).
double DeltaTSeconds(double year);

}  // namespace kalvero::chart::testing
