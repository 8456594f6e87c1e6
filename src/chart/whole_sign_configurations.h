#pragma once

#include <cstdint>

namespace kalvero::chart {

// How two signs look at each other, counted in whole signs: the same sign, two signs apart
// (sextile), three (square), four (trine), six (opposition), or not at all (aversion: one or
// five signs apart).
enum class SignAspect { Conjunction, Sextile, Square, Trine, Opposition, Aversion };

// The aspect between two sign numbers (each taken modulo 12).
SignAspect AspectBetweenSigns(std::int32_t from, std::int32_t to);

// "conjunction", "sextile", "square", "trine", "opposition", "aversion".
const char* SignAspectName(SignAspect aspect);

}  // namespace kalvero::chart
