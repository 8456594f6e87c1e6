/*
 * Turns a dial angle into one of twelve sign sectors and back into the angle of that sector's
 * centre. SnapDialValue runs the whole path: it reduces the angle, finds the sector, takes the
 * centre to write, reduces that as the dial would, and looks the result up among the centres. For
 * example, 200 reduces to -160, falls in sector 7 and snaps to -150.
 */
#include "app/dial_sectors.h"

#include <cmath>

namespace kalvero::app {

namespace {

constexpr float kFullTurn = 360.0F;
constexpr float kHalfTurn = 180.0F;
constexpr double kSectorWidth = 30.0;
constexpr double kHalfSector = 15.0;

// The centres as the dial reads them back, in zodiac order.
constexpr std::array<float, kSignCount> kCentresReadBack = {
    0.0F, 30.0F, 60.0F, 90.0F, 120.0F, 150.0F, 180.0F, -150.0F, -120.0F, -90.0F, -60.0F, -30.0F};

}  // namespace

float ReduceDialValue(float value) {
    if (!std::isfinite(value)) {
        return 0.0F;
    }
    // fmod keeps the sign of its argument, so the remainder lies between -360 and 360 and one turn
    // is enough to correct it: 270 becomes -90, and -180 becomes 180.
    float reduced = std::fmod(value, kFullTurn);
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
    const int sector = static_cast<int>(std::ceil((reduced - kHalfSector) / kSectorWidth));
    // C++ remainders can be negative, so 12 is added before the second one: -20 gives -1, which
    // becomes 11.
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

int SignAtCentre(float value) {
    for (int index = 0; index < kSignCount; ++index) {
        // Exact comparison works because the centres are whole multiples of 30, which a float
        // holds exactly. An angle off a centre gives -1.
        if (kCentresReadBack[static_cast<std::size_t>(index)] == value) {
            return index;
        }
    }
    return -1;
}

DialSnap SnapDialValue(float value) {
    const int sector = SectorOfDialValue(value);
    const float readBack = ReduceDialValue(SectorCentreToWrite(sector));
    const int found = SignAtCentre(readBack);
    // The sector stands in if no centre matches, so -1 never indexes the names.
    const int sign = found >= 0 ? found : sector;
    return {readBack, sign, kSignLongNames[static_cast<std::size_t>(sign)]};
}

}  // namespace kalvero::app
