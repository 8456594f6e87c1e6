#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kalvero::chart {

// The code point that starts at `at`, with `at` moved past it; none, with `at` moved one byte
// on, where the bytes there are no well-formed UTF-8 (overlong forms, surrogates and code
// points beyond U+10FFFF are not). `at` must lie before the end of `text`.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at);

// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace kalvero::chart
