/*
 * Maps an angle on the starting-sign dial to its sector, the sector's centre and the sign's long
 * name. The other functions build on ReduceDialValue or feed it, and SnapDialValue chains them;
 * the sector number serves directly as the sign index.
 */
#include "app/entry/dial_sectors.h"

#include <cmath>

#include "zodiac/sign_names.h"

namespace kalvero::app {

namespace {

constexpr float kFullTurn = 360.0F;
constexpr float kHalfTurn = 180.0F;
constexpr double kSectorWidth = 30.0;
constexpr double kHalfSector = 15.0;

}  // namespace

float ReduceDialValue(float value) {
    if (!std::isfinite(value)) {
        return 0.0F;
    }
    float reduced = std::fmod(value, kFullTurn);
    // The lower end is included in this test and the upper one excluded below, so the half turn
    // has a single form, 180.
    if (reduced <= -kHalfTurn) {
        reduced += kFullTurn;
    } else if (reduced > kHalfTurn) {
        reduced -= kFullTurn;
    }
    return reduced;
}

int SectorOfDialValue(float value) {
    // The reduced value lies in (-180, 180], so the quotient lies in (-6.5, 5.5] and the
    // ceiling converts to an integer safely.
    const double reduced = ReduceDialValue(value);
    // Rounding up puts a boundary into the lower sector: 15 gives 0, while 16 gives 1.
    const int sector = static_cast<int>(std::ceil((reduced - kHalfSector) / kSectorWidth));
    return ((sector % kSignCount) + kSignCount) % kSignCount;
}

float SectorCentreToWrite(int signIndex) {
    constexpr int kLibra = 6;
    if (signIndex == kLibra) {
        return -kHalfTurn;
    }
    const float centre = static_cast<float>(kSectorWidth) * static_cast<float>(signIndex);
    return signIndex < kLibra ? centre : centre - kFullTurn;
}

DialSnap SnapDialValue(float value) {
    const int sector = SectorOfDialValue(value);
    // The centre is reduced once more because sector 6 is written as -180 but held as 180.
    return {ReduceDialValue(SectorCentreToWrite(sector)), sector,
            std::string(zodiac::LongSignName(sector))};
}

}  // namespace kalvero::app
