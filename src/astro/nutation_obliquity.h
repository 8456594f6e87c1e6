#pragma once

// Obliquity of the ecliptic, nutation and the right ascension of the meridian of a moment.
// Angles in degrees.
namespace kalvero::astro {

struct NutationAngles {
    double longitude = 0.0;  // nutation in longitude
    double obliquity = 0.0;  // nutation in obliquity
};

// Mean right ascension of the meridian from local sidereal time in hours.
double MeanRascOfMeridian(double localSiderealTime);

// Mean obliquity of the ecliptic at a Julian day.
double MeanObliquityOfMoment(double julianDay);

// Nutation at a Julian day by the nine largest terms of the IAU 1980 series.
NutationAngles NutationOfMoment(double julianDay);

// Mean right ascension of the meridian plus the equation of the equinoxes. Not reduced.
double TrueRascOfMeridian(double meanRasc, double meanObliquity, double nutationInLongitude);

// Mean obliquity plus nutation in obliquity.
double TrueObliquity(double meanObliquity, double nutationInObliquity);

}  // namespace kalvero::astro
