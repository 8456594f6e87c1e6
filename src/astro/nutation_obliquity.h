#pragma once

// Obliquity of the ecliptic, nutation and the right ascension of the meridian of a moment.
// Angles in degrees, long double in and out; the component rounds to double where it stores.
namespace kalvero::astro {

struct NutationAngles {
    long double longitude = 0.0L;  // nutation in longitude
    long double obliquity = 0.0L;  // nutation in obliquity
};

// Mean right ascension of the meridian from local sidereal time in hours.
long double MeanRascOfMeridian(long double localSiderealTime);

// Mean obliquity of the ecliptic at a Julian day.
long double MeanObliquityOfMoment(long double julianDay);

// Nutation at a Julian day by the nine largest terms of the IAU 1980 series.
NutationAngles NutationOfMoment(long double julianDay);

// Mean right ascension of the meridian plus the equation of the equinoxes. Not reduced.
long double TrueRascOfMeridian(long double meanRasc, long double meanObliquity,
                               long double nutationInLongitude);

// Mean obliquity plus nutation in obliquity.
long double TrueObliquity(long double meanObliquity, long double nutationInObliquity);

}  // namespace kalvero::astro
