#pragma once

#include <cstdint>
#include <optional>

// Conversions between equatorial, ecliptic and horizontal coordinates, hour angles and the
// precession of an equatorial position between standard epochs. Angles in degrees, right
// ascension and hour angle in hours.
namespace kalvero::astro {

struct EquatorialPosition {
    double rightAscension = 0.0;  // hours
    double declination = 0.0;     // degrees
};

struct EclipticPosition {
    double longitude = 0.0;  // degrees, 0 <= value < 360
    double latitude = 0.0;   // degrees
};

struct HorizontalPosition {
    double altitude = 0.0;  // degrees
    double azimuth = 0.0;   // degrees from north through east
};

struct HourAngleDeclination {
    double hourAngle = 0.0;    // hours
    double declination = 0.0;  // degrees
};

// Ecliptic position of an equatorial one for an obliquity in degrees.
EclipticPosition EquatorialToEcliptic(EquatorialPosition position, double obliquity);

// Equatorial position of an ecliptic one; a negative right ascension gains 24 hours, nothing
// larger is reduced.
EquatorialPosition EclipticToEquatorial(EclipticPosition position, double obliquity);

// Altitude and azimuth of a declination at an hour angle (hours; a negative one gains 24) for a
// latitude. Empty where the azimuth has no value: at a geographic pole or at the zenith or nadir.
std::optional<HorizontalPosition> EquatorialToHorizontal(double declination, double hourAngle,
                                                         double latitude);

// Declination and hour angle of a horizontal position for a latitude. Empty where the hour angle
// has no value: at a geographic pole or at a celestial pole.
std::optional<HourAngleDeclination> HorizontalToEquatorial(HorizontalPosition position,
                                                           double latitude);

// Local sidereal time minus right ascension (or minus hour angle), plus 24 when negative.
double HourAngleFromRightAscension(double localSiderealTime, double rightAscension);
double RightAscensionFromHourAngle(double localSiderealTime, double hourAngle);

// Obliquity of the ecliptic, degrees, at the Julian day of January 0.0 of a standard epoch.
double ObliquityAtEpoch(double epochJulianDay);

// Equatorial position precessed from one standard epoch (a year) to another. Not reduced.
EquatorialPosition Precess(EquatorialPosition position, std::int32_t fromEpoch,
                           std::int32_t toEpoch);

}  // namespace kalvero::astro
