/*
 * Formats a double with std::to_chars, which ignores the locale.
 */
#include "rtl/shortest_number_text.h"

#include <charconv>

namespace kalvero::rtl {

std::string ShortestNumberText(double value) {
    // Ample for a double's shortest form, so the result's error code is not tested.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace kalvero::rtl
