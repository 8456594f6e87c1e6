#pragma once

namespace kalvero::chart {

// Which theory gave the positions: the Swiss Ephemeris data files (1800 to 2400), or the
// analytical theory built into the library outside them.
enum class EphemerisKind { Swiss, Moshier };

// "swiss" or "moshier".
const char* EphemerisName(EphemerisKind kind);

// The Sun, the Moon and the angles of one moment at one place.
struct SkyPositions {
    double sun = 0.0;          // apparent geocentric ecliptic longitude of date, degrees
    double moon = 0.0;         // likewise
    double ascendant = 0.0;    // degrees, 0 to 360
    double midheaven = 0.0;    // degrees, 0 to 360
    double sunAltitude = 0.0;  // true altitude of the Sun's centre, degrees, no refraction
    EphemerisKind kind = EphemerisKind::Swiss;
};

// The whole range of moments the ephemeris gives positions for, as universal-time Julian days
// (the analytical theory's range, about 3000 BC to AD 3000).
inline constexpr double kFirstEphemerisJulianDay = 625000.5;
inline constexpr double kLastEphemerisJulianDay = 2818000.5;

// The Swiss Ephemeris, opened on construction (data files from the library's default path)
// and closed on destruction. The library keeps its state per thread: use one object per
// thread, and no two at a time on one thread.
class Ephemeris {
  public:
    Ephemeris();
    ~Ephemeris();
    Ephemeris(const Ephemeris&) = delete;
    Ephemeris& operator=(const Ephemeris&) = delete;

    // Positions at a universal-time Julian day for a place (degrees; latitude north and
    // longitude east positive; the place must be checked already). Throws EEphemerisRange for
    // a moment outside the whole range or a place at a pole, never a wrong number.
    SkyPositions Positions(double julianDayUt, double latitude, double longitude) const;
};

}  // namespace kalvero::chart
