// The computation pipeline: everything derived from the moment and the place, in a fixed
// order in which each step finds the values of the earlier ones.
#include "astro/kest_date_time.h"

namespace kalvero::astro {

void TKestDateTime::CalculateAll() {
    LMTtoLST();              // universal, Greenwich and local sidereal time
    FindGSTMeeus();          // needs only the moment
    FindSunPositionLow();    // needs only the moment
    FindMeanRascMeridian();  // needs the local sidereal time
    FindMeanOblEcliptic();
    Nutation();
    FindTrueRascMeridian();  // needs the mean meridian, mean obliquity and nutation
    FindTrueOblEcliptic();   // needs the mean obliquity and nutation
    FindChartAngles();       // needs the true meridian and true obliquity
    FindDayOfWeek();
    FindPlanetaryHour();  // needs the weekday; may fire OnHandOver
}

void TKestDateTime::SetAllEntered(bool value) {
    // The value is not stored: AllEntered keeps reading false.
    if (value) {
        CalculateAll();
    }
}

bool TKestDateTime::GetAllEntered() const {
    return fAllEntered;
}

}  // namespace kalvero::astro
