#pragma once

namespace kalvero::zodiac {

// The Unicode code point of a sign's glyph: U+2648 (Aries) to U+2653 (Pisces), in the order
// of the sign indices. Throws std::invalid_argument for a number that is no sign index.
char32_t SignGlyph(int index);

// U+FE0E, the variation selector that asks for a glyph's text form rather than a coloured
// emoji; written after a sign's glyph where the text form is wanted.
inline constexpr char32_t kTextPresentation = 0xFE0E;

}  // namespace kalvero::zodiac
