/*
 * Turns a checked sign index into a code point by adding it to the one for Aries, as the twelve
 * glyphs are consecutive.
 */
#include "zodiac/sign_glyph.h"

#include <stdexcept>
#include <string>

#include "zodiac/sign_index.h"

namespace kalvero::zodiac {

namespace {

constexpr char32_t kAriesGlyph = 0x2648;

}  // namespace

char32_t SignGlyph(int index) {
    if (!IsSignIndex(index)) {
        throw std::invalid_argument("a sign index is 0 to 11, not " + std::to_string(index));
    }
    return kAriesGlyph + static_cast<char32_t>(index);
}

}  // namespace kalvero::zodiac
