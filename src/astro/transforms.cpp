/*
 * Turns sky positions from one coordinate system into another by spherical trigonometry in
 * degrees, with no state kept between calls. Right ascension and hour angle come in as hours, are
 * multiplied up to degrees for the trigonometry and divided back on return. Going from an
 * equatorial position to the horizon takes HourAngleFromRightAscension first and
 * EquatorialToHorizontal on its result; HorizontalToEquatorial and then
 * RightAscensionFromHourAngle lead back. ObliquityAtEpoch gives an obliquity in the degrees that
 * the two ecliptic conversions expect.
 */
#include "astro/transforms.h"

#include <cmath>

#include "astro/sky_numeric.h"

namespace kalvero::astro {

// Duffett-Smith, Practical Astronomy with your Calculator: equatorial to ecliptic coordinates.
EclipticPosition EquatorialToEcliptic(EquatorialPosition position, long double obliquity) {
    const long double alpha = position.rightAscension * kDegreesPerHour;
    const long double delta = position.declination;
    const long double sinEps = SinDeg(obliquity);
    const long double cosEps = CosDeg(obliquity);
    const long double beta =
        AsinDeg(SinDeg(delta) * cosEps - CosDeg(delta) * sinEps * SinDeg(alpha));
    // The two-argument arctangent keeps the quadrant, which a plain quotient would lose when the
    // cosine is negative.
    long double lambda = Atan2Deg(SinDeg(alpha) * cosEps + sinEps * TanDeg(delta), CosDeg(alpha));
    if (lambda < 0.0L) {
        lambda += 360.0L;
    }
    // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to keep
    // the longitude below 360.
    if (lambda >= 360.0L) {
        lambda -= 360.0L;
    }
    return {lambda, beta};
}

// Duffett-Smith, Practical Astronomy with your Calculator: ecliptic to equatorial coordinates.
EquatorialPosition EclipticToEquatorial(EclipticPosition position, long double obliquity) {
    const long double lambda = position.longitude;
    const long double beta = position.latitude;
    const long double sinEps = SinDeg(obliquity);
    const long double cosEps = CosDeg(obliquity);
    const long double delta =
        AsinDeg(SinDeg(beta) * cosEps + CosDeg(beta) * sinEps * SinDeg(lambda));
    long double alpha =
        Atan2Deg(SinDeg(lambda) * cosEps - sinEps * TanDeg(beta), CosDeg(lambda)) / kDegreesPerHour;
    // An angle of -30 degrees is -2 hours here and becomes 22.
    if (alpha < 0.0L) {
        alpha += 24.0L;
    }
    return {alpha, delta};
}

// Duffett-Smith, Practical Astronomy with your Calculator, equatorial to horizon coordinates.
std::optional<HorizontalPosition> EquatorialToHorizontal(long double declination,
                                                         long double hourAngle,
                                                         long double latitude) {
    long double h = hourAngle;
    if (h < 0.0L) {
        h += 24.0L;
    }
    const long double hDegrees = h * kDegreesPerHour;
    const long double delta = declination;
    const long double sinPhi = SinDeg(latitude);
    const long double cosPhi = CosDeg(latitude);
    const long double altitude =
        AsinDeg(SinDeg(delta) * sinPhi + CosDeg(delta) * cosPhi * CosDeg(hDegrees));
    const long double cosAlt = CosDeg(altitude);
    // Both cosines are divisors below, so this test has to come first. At a geographic pole the
    // altitude just computed is dropped along with the azimuth.
    if (std::fabs(cosPhi) < kCosineOfRightAngle || std::fabs(cosAlt) < kCosineOfRightAngle) {
        return std::nullopt;
    }
    long double azimuth = AcosDeg((SinDeg(delta) - sinPhi * SinDeg(altitude)) / (cosPhi * cosAlt));
    // The arccosine covers 0 to 180 degrees, the eastern half. A positive sine of the hour angle
    // means the body is west of the meridian: at latitude 0, declination 0 and hour angle 3 the
    // altitude is 45, the arccosine 90 and the azimuth 270.
    if (SinDeg(hDegrees) > 0.0L) {
        azimuth = 360.0L - azimuth;
    }
    return HorizontalPosition{altitude, azimuth};
}

// Duffett-Smith, Practical Astronomy with your Calculator, horizon to equatorial coordinates.
std::optional<HourAngleDeclination> HorizontalToEquatorial(HorizontalPosition position,
                                                           long double latitude) {
    const long double a = position.altitude;
    const long double azimuth = position.azimuth;
    const long double sinPhi = SinDeg(latitude);
    const long double cosPhi = CosDeg(latitude);
    const long double delta = AsinDeg(SinDeg(a) * sinPhi + CosDeg(a) * cosPhi * CosDeg(azimuth));
    const long double cosDelta = CosDeg(delta);
    if (std::fabs(cosPhi) < kCosineOfRightAngle || std::fabs(cosDelta) < kCosineOfRightAngle) {
        return std::nullopt;
    }
    long double hDegrees = AcosDeg((SinDeg(a) - sinPhi * SinDeg(delta)) / (cosPhi * cosDelta));
    // The mirror of the test in EquatorialToHorizontal: an eastern azimuth means the meridian is
    // still ahead. Latitude 0, altitude 45 and azimuth 90 give 45 degrees, turned into 315, or 21
    // hours.
    if (SinDeg(azimuth) > 0.0L) {
        hDegrees = 360.0L - hDegrees;
    }
    return HourAngleDeclination{hDegrees / kDegreesPerHour, delta};
}

long double HourAngleFromRightAscension(long double localSiderealTime, long double rightAscension) {
    long double h = localSiderealTime - rightAscension;
    // One turn is enough while both arguments lie in 0 to 24; a difference of 24 or more is
    // returned as it is.
    if (h < 0.0L) {
        h += 24.0L;
    }
    return h;
}

long double RightAscensionFromHourAngle(long double localSiderealTime, long double hourAngle) {
    // Hour angle and right ascension add up to the sidereal time, so the same subtraction yields
    // either one: sidereal time 2 less hour angle 21 is -19, hence right ascension 5.
    return HourAngleFromRightAscension(localSiderealTime, hourAngle);
}

// Newcomb's obliquity from 1900.0: Duffett-Smith, Practical Astronomy with your Calculator,
// 3rd ed., section 27 (the linear term taken as 46.825).
long double ObliquityAtEpoch(long double epochJulianDay) {
    const long double t = (epochJulianDay - 2415020.0L) / 36525.0L;
    // The bracket is in seconds of arc, hence the division by 3600. For Julian day 2451545, t is
    // 1, the bracket 46.83009 and the result about 23.439286.
    return 23.452294L - (46.825L * t + 0.0059L * t * t - 0.00181L * t * t * t) / 3600.0L;
}

// Duffett-Smith, Practical Astronomy with your Calculator, precession, low-precision method.
EquatorialPosition Precess(EquatorialPosition position, std::int32_t fromEpoch,
                           std::int32_t toEpoch) {
    // Widened to 64 bits before subtracting, so that extreme years cannot overflow. The yearly
    // rates are taken at the target epoch, so precessing there and back does not restore the
    // position exactly.
    const long double t =
        static_cast<long double>(static_cast<std::int64_t>(toEpoch) - 1900) / 100.0L;
    const long double m = 3.07234L + 0.00186L * t;  // seconds of time per year
    const long double n = 20.0468L - 0.0085L * t;   // seconds of arc per year
    const long double years =
        static_cast<long double>(static_cast<std::int64_t>(toEpoch) - fromEpoch);
    const long double alpha = position.rightAscension * kDegreesPerHour;
    const long double delta = position.declination;
    // Dividing n by 15 turns seconds of arc into seconds of time to match m, and 3600 turns those
    // into hours. From 1950 to 2000 at right ascension 0 and declination 0 the shifts are about
    // 0.0427 hours and 0.2783 degrees.
    const long double raShift = (m + (n / 15.0L) * SinDeg(alpha) * TanDeg(delta)) * years / 3600.0L;
    const long double declShift = n * CosDeg(alpha) * years / 3600.0L;
    return {position.rightAscension + raShift, position.declination + declShift};
}

}  // namespace kalvero::astro
