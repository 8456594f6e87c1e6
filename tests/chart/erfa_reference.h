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

// Positions at a universal-time Julian day (taken as UT1) for a place (degrees, east
// positive).
ReferencePositions ErfaPositions(double julianDayUt, double latitude, double longitude);

// TT - UT in seconds (Espenak and Meeus, Five Millennium Canon of Solar Eclipses, 2006).
double DeltaTSeconds(double year);

}  // namespace kalvero::chart::testing
