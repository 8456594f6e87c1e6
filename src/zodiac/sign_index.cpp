/*
 * Reduces a sign number to an index by its remainder, and finds a sign's opposite by stepping half
 * the circle: 9 gives 15 % 12 = 3.
 */
#include "zodiac/sign_index.h"

#include <stdexcept>
#include <string>

namespace kalvero::zodiac {

std::optional<int> SignIndexOfNumber(std::int32_t number) {
    const int remainder = number % kSignCount;
    if (remainder < 0) {
        return std::nullopt;
    }
    return remainder;
}

int OppositeSign(int index) {
    if (!IsSignIndex(index)) {
        throw std::invalid_argument("a sign index is 0 to 11, not " + std::to_string(index));
    }
    return (index + kSignCount / 2) % kSignCount;
}

}  // namespace kalvero::zodiac
