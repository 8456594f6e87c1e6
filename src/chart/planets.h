#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/body_motion.h"

namespace kalvero::chart {

// The seven planets of the traditional chart, in the Body order.
enum class Planet { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn };

inline constexpr std::size_t kPlanetCount = 7;
inline constexpr std::array<Planet, kPlanetCount> kPlanets = {
    Planet::Sun,  Planet::Moon,    Planet::Mercury, Planet::Venus,
    Planet::Mars, Planet::Jupiter, Planet::Saturn};

Body BodyOf(Planet planet);

// "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn".
const char* PlanetName(Planet planet);

// Which lunar node the chart shows: the mean node by default.
enum class NodeKind { Mean, True };

// "mean" or "true".
const char* NodeKindName(NodeKind kind);

// One body where the chart has it.
struct PlacedBody {
    Body body = Body::Sun;
    double longitude = 0.0;  // apparent geocentric ecliptic longitude of date, degrees
    double speed = 0.0;      // degrees per day
    bool retrograde = false;
    std::int32_t sign = 0;  // 0 Aries to 11 Pisces
};

// The Moon's nodes: the ascending (north) node and the descending (south) node opposite it.
struct LunarNodes {
    NodeKind kind = NodeKind::Mean;
    double north = 0.0;
    double south = 0.0;
    double speed = 0.0;  // degrees per day, negative for the usual backward motion
    bool retrograde = true;
};

struct ChartBodies {
    std::array<PlacedBody, kPlanetCount> planets;  // in the Planet order
    std::vector<PlacedBody> outer;                 // Uranus, Neptune, Pluto, when asked for
    LunarNodes nodes;
};

// The seven planets, the nodes of the given kind and, when `withOuterPlanets`, Uranus, Neptune
// and Pluto at a universal-time Julian day. Throws EEphemerisRange naming the first body the
// ephemeris does not cover at that moment.
ChartBodies PlaceBodies(const Ephemeris& ephemeris, double julianDayUt, NodeKind nodes,
                        bool withOuterPlanets);

// The placed planet of a chart's planets.
const PlacedBody& PlaceOf(const std::array<PlacedBody, kPlanetCount>& planets, Planet planet);

}  // namespace kalvero::chart
