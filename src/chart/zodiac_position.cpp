/*
 * Turns an ecliptic longitude into its sign and its position there. Each function goes through the
 * same whole arc minutes, so the sign and the degrees shown cannot disagree at a sign's edge.
 */
#include "chart/zodiac_position.h"

#include <cmath>
#include <cstdio>

#include "chart/lots.h"
#include "zodiac/sign_names.h"

namespace kalvero::chart {

namespace {

constexpr long kArcMinutesPerSign = 30 * 60;
constexpr long kArcMinutesPerCircle = 360 * 60;

// Whole arc minutes of a longitude, cut down as the sign is: 0 to 21599; 0 for no number.
long ArcMinutes(double longitude) {
    // Casting NaN or infinity to long would be undefined.
    if (!std::isfinite(longitude)) {
        return 0;
    }
    const double minutes = std::floor(Normalized360(longitude) * 60.0);
    // A product rounded up to 21600 falls back to 0, the same point of the circle.
    return minutes >= 0.0 && minutes < kArcMinutesPerCircle ? static_cast<long>(minutes) : 0;
}

}  // namespace

std::int32_t SignOfLongitude(double longitude) {
    return static_cast<std::int32_t>(ArcMinutes(longitude) / kArcMinutesPerSign);
}

std::string SignNameOfLongitude(double longitude) {
    return std::string(zodiac::LongSignName(SignOfLongitude(longitude)));
}

std::string SignPositionText(double longitude) {
    const long minutes = ArcMinutes(longitude);
    const auto sign = static_cast<std::int32_t>(minutes / kArcMinutesPerSign);
    // 328.09 degrees is 19685 whole minutes: sign 10, with 1685 left, so 28 degrees and 5 minutes.
    const long inSign = minutes % kArcMinutesPerSign;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld\u00b0%02ld\u2032 ", inSign / 60, inSign % 60);
    return buffer + std::string(zodiac::LongSignName(sign));
}

}  // namespace kalvero::chart
