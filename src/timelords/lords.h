#pragma once

#include <cstdint>
#include <string_view>

namespace kalvero::timelords {

// The rulers of the annual time lords: the seven planets in the Chaldean order (from the
// slowest to the fastest) and the lunar nodes, which rule periods of the firdaria only.
enum class Lord { Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon, NorthNode, SouthNode };

// "Saturn" ... "Moon", "North Node", "South Node".
std::string_view LordName(Lord lord);

// The planet after `planet` in the Chaldean order, the Moon followed by Saturn again. Throws
// std::invalid_argument for a node, which has no place in that order.
Lord NextInChaldeanOrder(Lord planet);

// The domicile ruler of a sign index (0 Aries ... 11 Pisces). Throws std::invalid_argument for
// any other number.
Lord DomicileLord(std::int32_t signIndex);

}  // namespace kalvero::timelords
