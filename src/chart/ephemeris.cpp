// The Swiss Ephemeris (Astrodienst, AGPL edition): the only file that includes its header.
// Reference: Swiss Ephemeris programmer's documentation (swephprg), swe_calc_ut, swe_houses_ex,
// swe_azalt; the astronomical models are those of swephexp.h (swe_set_astro_models).
#include "chart/ephemeris.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <string>

#include "chart/body_motion.h"
#include "chart/chart_errors.h"

namespace kalvero::chart {

namespace {

constexpr std::size_t kErrorTextSize = 256;  // AS_MAXCH

struct BodyPosition {
    double longitude;
    double latitude;
    double distance;
    bool moshier;
};

std::string JulianDayText(double julianDay) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", julianDay);
    return buffer;
}

EEphemerisRange OutOfRange(double julianDay) {
    return EEphemerisRange("The moment (Julian day " + JulianDayText(julianDay) +
                           ") lies outside the ephemeris, which covers Julian days 625000.5 to "
                           "2818000.5 (about 3000 BC to AD 3000)");
}

// Apparent geocentric ecliptic position of date (the library's default: light time,
// aberration and nutation applied), from the data files or, outside them, the built-in theory.
BodyPosition ApparentPosition(double julianDayUt, int body) {
    std::array<double, 6> values{};
    std::array<char, kErrorTextSize> error{};
    const int flags = swe_calc_ut(julianDayUt, body, SEFLG_SWIEPH, values.data(), error.data());
    if (flags < 0 || !std::isfinite(values[0])) {
        throw OutOfRange(julianDayUt);
    }
    return {values[0], values[1], values[2], (flags & SEFLG_MOSEPH) != 0};
}

// One sidereal time for every date: the IERS Conventions 2010 (IAU 2006 precession, IAU 2000
// nutation), which the library otherwise uses only from 1850 to 2050 and replaces outside
// them by a long-term model that joins it with a step. Every other model keeps its default (0).
void UseOneSiderealTime() {
    std::array<int, NSE_MODELS> models{};
    models[SE_MODEL_SIDT] = SEMOD_SIDT_IERS_CONV_2010;
    std::string text;
    for (const int model : models) {
        text += (text.empty() ? "" : ",") + std::to_string(model);
    }
    swe_set_astro_models(text.data(), 0);
}

}  // namespace

const char* EphemerisName(EphemerisKind kind) {
    return kind == EphemerisKind::Moshier ? "moshier" : "swiss";
}

Ephemeris::Ephemeris() {
    swe_set_ephe_path(nullptr);
    UseOneSiderealTime();
}

Ephemeris::~Ephemeris() {
    swe_close();
}

SkyPositions Ephemeris::Positions(double julianDayUt, double latitude, double longitude) const {
    if (!(julianDayUt >= kFirstEphemerisJulianDay && julianDayUt <= kLastEphemerisJulianDay)) {
        throw OutOfRange(julianDayUt);
    }
    if (std::fabs(latitude) >= 90.0) {
        throw EEphemerisRange(
            "The Ascendant is not defined at a pole: the latitude must lie "
            "strictly between -90 and 90 degrees");
    }
    const BodyPosition sun = ApparentPosition(julianDayUt, SE_SUN);
    const BodyPosition moon = ApparentPosition(julianDayUt, SE_MOON);

    std::array<double, 13> cusps{};
    std::array<double, 10> angles{};
    if (swe_houses_ex(julianDayUt, 0, latitude, longitude, 'W', cusps.data(), angles.data()) < 0) {
        throw EEphemerisRange("The chart angles could not be computed for this place and moment");
    }

    std::array<double, 3> place{longitude, latitude, 0.0};
    std::array<double, 3> ecliptic{sun.longitude, sun.latitude, sun.distance};
    std::array<double, 3> horizon{};
    swe_azalt(julianDayUt, SE_ECL2HOR, place.data(), 0.0, 0.0, ecliptic.data(), horizon.data());

    SkyPositions positions;
    positions.sun = sun.longitude;
    positions.moon = moon.longitude;
    positions.ascendant = angles[SE_ASC];
    positions.midheaven = angles[SE_MC];
    positions.sunAltitude = horizon[1];
    positions.kind = sun.moshier || moon.moshier ? EphemerisKind::Moshier : EphemerisKind::Swiss;
    return positions;
}

namespace {

struct BodyEntry {
    const char* name;
    const char* inText;  // the name inside a sentence
    int number;          // the library's body number
};

// In the order of Body; one body and its motion come from swe_calc_ut with SEFLG_SPEED.
constexpr std::array<BodyEntry, 12> kBodies = {{
    {"Sun", "the Sun", SE_SUN},
    {"Moon", "the Moon", SE_MOON},
    {"Mercury", "Mercury", SE_MERCURY},
    {"Venus", "Venus", SE_VENUS},
    {"Mars", "Mars", SE_MARS},
    {"Jupiter", "Jupiter", SE_JUPITER},
    {"Saturn", "Saturn", SE_SATURN},
    {"Uranus", "Uranus", SE_URANUS},
    {"Neptune", "Neptune", SE_NEPTUNE},
    {"Pluto", "Pluto", SE_PLUTO},
    {"mean node", "the mean node", SE_MEAN_NODE},
    {"true node", "the true node", SE_TRUE_NODE},
}};

const BodyEntry& EntryOf(Body body) {
    return kBodies.at(static_cast<std::size_t>(body));
}

EEphemerisRange BodyOutOfRange(Body body, double julianDay) {
    const EphemerisRange range = RangeOf(body);
    const std::string name = EntryOf(body).inText;
    return EEphemerisRange("The ephemeris has no position of " + name + " at Julian day " +
                           JulianDayText(julianDay) + ": it covers " + name + " from Julian day " +
                           JulianDayText(range.first) + " to " + JulianDayText(range.last) +
                           " (about 3000 BC to AD 3000)");
}

}  // namespace

const char* BodyName(Body body) {
    return EntryOf(body).name;
}

// The built-in analytical theory, the fallback outside the data files, covers every body
// from 3000 BC to AD 3000 (Swiss Ephemeris general documentation, "The Moshier Ephemeris").
EphemerisRange RangeOf(Body /*body*/) {
    return {};
}

BodyMotion MotionOf(const Ephemeris& /*ephemeris*/, Body body, double julianDayUt) {
    const EphemerisRange range = RangeOf(body);
    if (!(julianDayUt >= range.first && julianDayUt <= range.last)) {
        throw BodyOutOfRange(body, julianDayUt);
    }
    std::array<double, 6> values{};
    std::array<char, kErrorTextSize> error{};
    const int flags = swe_calc_ut(julianDayUt, EntryOf(body).number, SEFLG_SWIEPH | SEFLG_SPEED,
                                  values.data(), error.data());
    if (flags < 0 || !std::isfinite(values[0]) || !std::isfinite(values[3])) {
        throw BodyOutOfRange(body, julianDayUt);
    }
    BodyMotion motion;
    motion.longitude = values[0];
    motion.speed = values[3];
    motion.kind = (flags & SEFLG_MOSEPH) != 0 ? EphemerisKind::Moshier : EphemerisKind::Swiss;
    return motion;
}

}  // namespace kalvero::chart
