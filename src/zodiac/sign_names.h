#pragma once

#include <optional>
#include <string_view>

namespace kalvero::zodiac {

// The signs' English names: long ("Aries" ... "Pisces") and short ("Ar", "Ta", "Ge", "Cn",
// "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"). Each takes a sign index (see sign_index.h)
// and throws std::invalid_argument for any other number.
std::string_view LongSignName(int index);
std::string_view ShortSignName(int index);

// The sign index of a long name spelled exactly ("Gemini"); nothing for any other text.
std::optional<int> SignIndexOfLongName(std::string_view name);

// The sign index of a long ("Gemini") or short ("Ge") name in any letter case; nothing for
// any other text.
std::optional<int> SignIndexOfName(std::string_view name);

}  // namespace kalvero::zodiac
