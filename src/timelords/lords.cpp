/*
 * Looks up names, Chaldean succession and sign rulers, using the numeric values of Lord as
 * positions. The enum's order is therefore part of the logic: reordering it means changing the
 * tables here too.
 */
#include "timelords/lords.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kalvero::timelords {

namespace {

// Must follow the order of Lord; a value beyond the table makes at() throw std::out_of_range.
constexpr std::array<std::string_view, 9> kNames = {
    "Saturn", "Jupiter", "Mars", "Sun", "Venus", "Mercury", "Moon", "North Node", "South Node"};

// Planets take the values 0 to 6 in Lord and the nodes come after, so one comparison tells them
// apart.
constexpr int kPlanetCount = 7;

// The houses of the planets (Ptolemy, Tetrabiblos, tr. Robbins, Loeb 1940, I.17).
constexpr std::array<Lord, 12> kDomicileLords = {
    Lord::Mars,  Lord::Venus, Lord::Mercury, Lord::Moon,   Lord::Sun,    Lord::Mercury,
    Lord::Venus, Lord::Mars,  Lord::Jupiter, Lord::Saturn, Lord::Saturn, Lord::Jupiter};

}  // namespace

std::string_view LordName(Lord lord) {
    return kNames.at(static_cast<std::size_t>(lord));
}

Lord NextInChaldeanOrder(Lord planet) {
    const int index = static_cast<int>(planet);
    if (index < 0 || index >= kPlanetCount) {
        throw std::invalid_argument("the nodes have no place in the Chaldean order");
    }
    // The remainder closes the circle: the Moon, 6, gives 7 % 7 = 0, Saturn.
    return static_cast<Lord>((index + 1) % kPlanetCount);
}

Lord DomicileLord(std::int32_t signIndex) {
    if (signIndex < 0 || signIndex >= static_cast<std::int32_t>(kDomicileLords.size())) {
        throw std::invalid_argument("no sign index " + std::to_string(signIndex));
    }
    return kDomicileLords[static_cast<std::size_t>(signIndex)];
}

}  // namespace kalvero::timelords
