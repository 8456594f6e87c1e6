/*
 * Gathers the bodies of a chart at one moment. Each longitude and speed comes from the ephemeris
 * through MotionOf; the sign, the retrograde flag and the south node are derived from them here.
 * Planets are stored under their enum value, and PlaceOf relies on that same order to find them
 * again.
 */
#include "chart/planets.h"

#include "chart/lots.h"
#include "chart/zodiac_position.h"

namespace kalvero::chart {

namespace {

constexpr std::array<Body, 3> kOuterPlanets = {Body::Uranus, Body::Neptune, Body::Pluto};

PlacedBody Place(const Ephemeris& ephemeris, Body body, double julianDayUt) {
    const BodyMotion motion = MotionOf(ephemeris, body, julianDayUt);
    PlacedBody placed;
    placed.body = body;
    placed.longitude = motion.longitude;
    placed.speed = motion.speed;
    // A speed of exactly 0 counts as direct, not retrograde.
    placed.retrograde = motion.speed < 0.0;
    placed.sign = SignOfLongitude(motion.longitude);
    return placed;
}

LunarNodes Nodes(const Ephemeris& ephemeris, NodeKind kind, double julianDayUt) {
    const Body body = kind == NodeKind::True ? Body::TrueNode : Body::MeanNode;
    const BodyMotion motion = MotionOf(ephemeris, body, julianDayUt);
    LunarNodes nodes;
    nodes.kind = kind;
    nodes.north = motion.longitude;
    // The south node is computed, not looked up: a north node at 300 gives 480, normalized to 120.
    // It shares the north node's speed and direction.
    nodes.south = Normalized360(static_cast<long double>(motion.longitude) + 180.0L);
    nodes.speed = motion.speed;
    nodes.retrograde = motion.speed < 0.0;
    return nodes;
}

}  // namespace

// The cast holds only while Body begins with the seven planets in the order of Planet; reordering
// either enum would silently swap planets.
Body BodyOf(Planet planet) {
    return static_cast<Body>(planet);
}

const char* PlanetName(Planet planet) {
    return BodyName(BodyOf(planet));
}

const char* NodeKindName(NodeKind kind) {
    return kind == NodeKind::True ? "true" : "mean";
}

ChartBodies PlaceBodies(const Ephemeris& ephemeris, double julianDayUt, NodeKind nodes,
                        bool withOuterPlanets) {
    ChartBodies bodies;
    for (const Planet planet : kPlanets) {
        bodies.planets[static_cast<std::size_t>(planet)] =
            Place(ephemeris, BodyOf(planet), julianDayUt);
    }
    // The order of the lookups decides which body an ephemeris error names first: planets, then
    // outer planets, then the node.
    if (withOuterPlanets) {
        for (const Body body : kOuterPlanets) {
            bodies.outer.push_back(Place(ephemeris, body, julianDayUt));
        }
    }
    bodies.nodes = Nodes(ephemeris, nodes, julianDayUt);
    return bodies;
}

const PlacedBody& PlaceOf(const std::array<PlacedBody, kPlanetCount>& planets, Planet planet) {
    return planets[static_cast<std::size_t>(planet)];
}

}  // namespace kalvero::chart
