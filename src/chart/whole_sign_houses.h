#pragma once

#include <cstdint>

namespace kalvero::chart {

// The place of a sign counted from another, the counting sign being the first: 1 to 12. By
// whole signs the house of a sign is its place counted from the rising sign, and a planet's
// place from Fortune is its sign counted from Fortune's sign. Sign numbers are taken modulo 12.
int PlaceCountedFrom(std::int32_t sign, std::int32_t firstSign);

// The sign of a whole-sign house (1 to 12) given the rising sign: 0 Aries to 11 Pisces.
std::int32_t SignOfHouse(int house, std::int32_t risingSign);

}  // namespace kalvero::chart
