#include "chart/whole_sign_houses.h"

namespace kalvero::chart {

namespace {

constexpr std::int32_t kSigns = 12;

std::int32_t Reduced(std::int64_t sign) {
    return static_cast<std::int32_t>((sign % kSigns + kSigns) % kSigns);
}

}  // namespace

// Whole-sign houses, the rising sign the first (Brennan, Hellenistic Astrology, 2017, ch. 11).
int PlaceCountedFrom(std::int32_t sign, std::int32_t firstSign) {
    return Reduced(static_cast<std::int64_t>(sign) - firstSign) + 1;
}

std::int32_t SignOfHouse(int house, std::int32_t risingSign) {
    return Reduced(static_cast<std::int64_t>(risingSign) + house - 1);
}

}  // namespace kalvero::chart
