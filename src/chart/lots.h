#pragma once

#include "chart/sect.h"

namespace kalvero::chart {

// The Lots of Fortune and Spirit, ecliptic longitudes in degrees, 0 to 360.
struct Lots {
    double fortune = 0.0;
    double spirit = 0.0;
};

// By day Fortune = Ascendant + Moon - Sun and Spirit = Ascendant + Sun - Moon; by night the two
// formulas swap when `reverseAtNight` is on, and stay as by day when it is off. Every result is
// reduced into 0 to 360 (a sum through 0 degrees wraps round).
Lots ComputeLots(double ascendant, double sun, double moon, Sect sect, bool reverseAtNight);

// An angle in degrees reduced into [0, 360).
double Normalized360(long double degrees);

}  // namespace kalvero::chart
