#pragma once

#include <string>

namespace kalvero::app {

// The starting-sign dial reads an angle in degrees, reduced into the half-open range
// (-180, 180]. The twelve signs follow each other every 30 degrees, Aries centred on 0.
inline constexpr int kSignCount = 12;

// Reduces an angle by whole turns into (-180, 180]; -180 becomes 180. A value that is not
// finite becomes 0.
float ReduceDialValue(float value);

// The sign index 0..11 of the 30-degree sector that holds the value. A sector reaches from 15
// degrees below its centre (excluded) to 15 degrees above it (included).
int SectorOfDialValue(float value);

// The value written to centre the dial on a sector: 30 k for k = 0..5, -180 for Libra,
// 30 k - 360 for k = 7..11.
float SectorCentreToWrite(int signIndex);

// What a release on the dial does: the value the dial holds afterwards (the sector's centre as
// the dial reads it back, so Libra reads 180) and the sign of the sector.
struct DialSnap {
    float value = 0.0F;
    int signIndex = 0;
    std::string signName;  // the long name, as the period engine writes it
};
DialSnap SnapDialValue(float value);

}  // namespace kalvero::app
