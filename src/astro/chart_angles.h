#pragma once

// The chart angles: the ecliptic longitudes of the Midheaven, the Ascendant and the Vertex.
namespace kalvero::astro {

// The ecliptic longitude (degrees, between -90 and 270, not reduced) rising on the eastern
// horizon for a right ascension of the meridian, a latitude and an obliquity, all in degrees.
// A latitude of exactly 90 is taken as 89.99.
double RisingLongitude(double meridianRasc, double latitude, double obliquity);

struct ChartAngles {
    long double midheaven = 0.0L;  // degrees, 0 <= value < 360
    long double ascendant = 0.0L;
    long double vertex = 0.0L;
};

// The three angles from the true right ascension of the meridian, the latitude and the true
// obliquity (degrees), each reduced into 0 <= value < 360.
ChartAngles ChartAnglesOf(double trueRasc, double latitude, double trueObliquity);

}  // namespace kalvero::astro
