#pragma once

#include "chart/ephemeris.h"

namespace kalvero::chart {

// The bodies the ephemeris gives one by one: the seven planets, the outer three, and the
// Moon's ascending node, mean or true.
enum class Body {
    Sun,
    Moon,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto,
    MeanNode,
    TrueNode
};

// "Sun", "Moon", ..., "Pluto", "mean node", "true node".
const char* BodyName(Body body);

// One body's apparent geocentric ecliptic longitude of date and its motion.
struct BodyMotion {
    double longitude = 0.0;  // degrees, 0 to 360
    double speed = 0.0;      // degrees per day, negative when retrograde
    EphemerisKind kind = EphemerisKind::Swiss;
};

// The universal-time Julian days a body's positions cover, both ends included.
struct EphemerisRange {
    double first = kFirstEphemerisJulianDay;
    double last = kLastEphemerisJulianDay;
};
EphemerisRange RangeOf(Body body);

// One body at a universal-time Julian day from the open ephemeris (computed in the one
// adapter, ephemeris.cpp). Throws EEphemerisRange naming the body and its range for a moment
// outside it, or when the ephemeris gives no position.
BodyMotion MotionOf(const Ephemeris& ephemeris, Body body, double julianDayUt);

}  // namespace kalvero::chart
