/*
 * Checks the lookups between a sign's index, names and glyph against a table typed out here.
 * Indexes run from 0 for Aries to 11 for Pisces, and kSigns must keep that order because a row's
 * position is the expected index. Number and name lookups answer nullopt when nothing matches,
 * while the functions that take an index throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "zodiac/sign_glyph.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::zodiac {
namespace {

// The signs as the Unicode character database names their glyphs, in zodiac order.
const struct {
    const char* longName;
    const char* shortName;
    char32_t glyph;
} kSigns[kSignCount] = {
    {"Aries", "Ar", 0x2648},     {"Taurus", "Ta", 0x2649},   {"Gemini", "Ge", 0x264A},
    {"Cancer", "Cn", 0x264B},    {"Leo", "Le", 0x264C},      {"Virgo", "Vi", 0x264D},
    {"Libra", "Li", 0x264E},     {"Scorpio", "Sc", 0x264F},  {"Sagittarius", "Sa", 0x2650},
    {"Capricorn", "Cp", 0x2651}, {"Aquarius", "Aq", 0x2652}, {"Pisces", "Pi", 0x2653},
};

TEST(ZodiacSignsTest, EachIndexHasItsNamesAndGlyph) {
    for (int index = 0; index < kSignCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(LongSignName(index), kSigns[index].longName);
        EXPECT_EQ(ShortSignName(index), kSigns[index].shortName);
        EXPECT_EQ(SignGlyph(index), kSigns[index].glyph);
        EXPECT_EQ(SignIndexOfLongName(kSigns[index].longName), index);
        EXPECT_EQ(SignIndexOfName(kSigns[index].shortName), index);
    }
}

// The remainder keeps the sign of the dividend, as in C++: -24 % 12 is 0 and names Aries, but -1 %
// 12 is -1 and names nothing. The largest 32-bit value is 12 * 178956970 + 7, hence 7.
TEST(ZodiacSignsTest, NumbersNameTheirRemainder) {
    EXPECT_EQ(SignIndexOfNumber(0), 0);
    EXPECT_EQ(SignIndexOfNumber(17), 5);
    EXPECT_EQ(SignIndexOfNumber(-24), 0);
    EXPECT_EQ(SignIndexOfNumber(-1), std::nullopt);
    EXPECT_EQ(SignIndexOfNumber(std::numeric_limits<std::int32_t>::max()), 7);
    EXPECT_EQ(OppositeSign(kAries), kLibra);
    EXPECT_EQ(OppositeSign(kCapricorn), kCancer);
    // Six signs on runs past the end and wraps: (11 + 6) % 12 = 5.
    EXPECT_EQ(OppositeSign(kPisces), 5);
}

TEST(ZodiacSignsTest, NoSignIsRefused) {
    // -1 and 12 sit just outside the range; these functions do not wrap as SignIndexOfNumber does,
    // so 12 is not taken for Aries.
    for (const int index : {-1, 12, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(LongSignName(index), std::invalid_argument);
        EXPECT_THROW(ShortSignName(index), std::invalid_argument);
        EXPECT_THROW(SignGlyph(index), std::invalid_argument);
        EXPECT_THROW(OppositeSign(index), std::invalid_argument);
    }
}

TEST(ZodiacSignsTest, NamesAreReadInAnyCaseOnlyWhereAsked) {
    EXPECT_EQ(SignIndexOfName("Gemini"), 2);
    EXPECT_EQ(SignIndexOfName("gemini"), 2);
    EXPECT_EQ(SignIndexOfName("Ge"), 2);
    EXPECT_EQ(SignIndexOfName("PISCES"), 11);
    EXPECT_EQ(SignIndexOfName("Aries"), 0);
    EXPECT_EQ(SignIndexOfName(""), std::nullopt);
    EXPECT_EQ(SignIndexOfName(" Leo"), std::nullopt);
    EXPECT_EQ(SignIndexOfName("Ophiuchus"), std::nullopt);
    // The long-name lookup matches exactly: lower case and the short form fail here, though
    // SignIndexOfName accepts both.
    EXPECT_EQ(SignIndexOfLongName("gemini"), std::nullopt);
    EXPECT_EQ(SignIndexOfLongName("Ge"), std::nullopt);
    EXPECT_EQ(SignIndexOfLongName("Gemini "), std::nullopt);
}

}  // namespace
}  // namespace kalvero::zodiac
