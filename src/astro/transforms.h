#pragma once

#include <cstdint>
#include <optional>

// Conversions between equatorial, ecliptic and horizontal coordinates, hour angles and the
// precession of an equatorial position between standard epochs. Angles in degrees, right
// ascension and hour angle in hours.
namespace kalvero::astro {

struct EquatorialPosition {
    long double rightAscension = 0.0L;  // hours
    long double declination = 0.0L;     // degrees
};

struct EclipticPosition {
    long double longitude = 0.0L;  // degrees, 0 <= value < 360
    long double latitude = 0.0L;   // degrees
};

struct HorizontalPosition {
    long double altitude = 0.0L;  // degrees
    long double azimuth = 0.0L;   // degrees from north through east
};

struct HourAngleDeclination {
    long double hourAngle = 0.0L;    // hours
    long double declination = 0.0L;  // degrees
};

// Ecliptic position of an equatorial one for an obliquity in degrees.
EclipticPosition EquatorialToEcliptic(EquatorialPosition position, long double obliquity);

// Equatorial position of an ecliptic one; a negative right ascension gains 24 hours, nothing
// larger is reduced.
EquatorialPosition EclipticToEquatorial(EclipticPosition position, long double obliquity);

// Altitude and azimuth of a declination at an hour angle (hours; a negative one gains 24) for a
// latitude. Empty where the azimuth has no value: at a geographic pole or at the zenith or nadir.
std::optional<HorizontalPosition> EquatorialToHorizontal(long double declination,
                                                         long double hourAngle,
                                                         long double latitude);

// Declination and hour angle of a horizontal position for a latitude. Empty where the hour angle
// has no value: at a geographic pole or at a celestial pole.
std::optional<HourAngleDeclination> HorizontalToEquatorial(HorizontalPosition position,
                                                           long double latitude);

// Local sidereal time minus right ascension (or minus hour angle), plus 24 when negative.
long double HourAngleFromRightAscension(long double localSiderealTime, long double rightAscension);
long double RightAscensionFromHourAngle(long double localSiderealTime, long double hourAngle);

// Obliquity of the ecliptic, degrees, at the Julian day of January 0.0 of a standard epoch.
long double ObliquityAtEpoch(long double epochJulianDay);

// Equatorial position precessed from one standard epoch (a year) to another. Not reduced.
EquatorialPosition Precess(EquatorialPosition position, std::int32_t fromEpoch,
                           std::int32_t toEpoch);

}  // namespace kalvero::astro
