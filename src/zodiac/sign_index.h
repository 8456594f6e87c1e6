#pragma once

#include <cstdint>
#include <optional>

namespace kalvero::zodiac {

// A sign index names a sign in the order of the zodiac: 0 Aries, 1 Taurus, ... 11 Pisces.
inline constexpr int kSignCount = 12;

inline constexpr int kAries = 0;
inline constexpr int kCancer = 3;
inline constexpr int kLibra = 6;
inline constexpr int kCapricorn = 9;
inline constexpr int kPisces = 11;

// Whether a number is a sign index, 0 to 11.
constexpr bool IsSignIndex(int index) {
    return index >= 0 && index < kSignCount;
}

// The sign index a sign number names: n % 12 (remainder of truncating division), so the
// numbers of a listing that grow past 11 name their sign. A negative number that is not a
// multiple of 12 names no sign.
std::optional<int> SignIndexOfNumber(std::int32_t number);

// The sign opposite a sign index (six signs on): Aries for Libra, Libra for Aries.
int OppositeSign(int index);

}  // namespace kalvero::zodiac
