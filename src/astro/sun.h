#pragma once

// The Sun's longitude by the low-precision theory of epoch 1980 January 0.0, and the rising and
// setting of an equatorial position in local sidereal time.
namespace kalvero::astro {

// The Sun's ecliptic longitude, degrees, 0 <= value < 360, for a Julian day, given the Julian
// day of 1980 January 0.0 (2444238.5). No aberration, nutation or light-time correction.
long double SunLongitudeLow(long double julianDay, long double epoch1980JulianDay);

enum class RiseSetOutcome {
    kRisesAndSets,
    kNeverRisesOrSets,  // circumpolar, or never above the horizon
    kGeographicPole,    // the latitude is a pole: the rising has no value
};

struct SiderealRiseSet {
    RiseSetOutcome outcome = RiseSetOutcome::kRisesAndSets;
    long double rising = 0.0L;   // local sidereal time, hours (only when it rises and sets)
    long double setting = 0.0L;  // local sidereal time, hours
};

// Rising and setting on the geometric horizon of a right ascension (hours) and declination at a
// latitude (degrees).
SiderealRiseSet RiseAndSetSidereal(long double rightAscension, long double declination,
                                   long double latitude);

}  // namespace kalvero::astro
