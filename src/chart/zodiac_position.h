#pragma once

#include <cstdint>
#include <string>

namespace kalvero::chart {

// The whole sign holding an ecliptic longitude (degrees): 0 Aries to 11 Pisces (0 for a value
// that is no number).
std::int32_t SignOfLongitude(double longitude);

// The long English name of the sign holding a longitude ("Aquarius").
std::string SignNameOfLongitude(double longitude);

// Degrees and whole minutes in the sign, cut down as the sign is: "28°05′ Aquarius" for
// 328.09.
std::string SignPositionText(double longitude);

}  // namespace kalvero::chart
