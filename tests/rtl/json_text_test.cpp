/*
 * Checks two text writers: JsonString, which quotes and escapes a text, and ShortestNumberText,
 * which gives a double no more digits than reading it back needs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rtl/json_text.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::rtl {
namespace {

TEST(JsonText, EscapesQuotesBackslashesAndControlCharacters) {
    const struct {
        const char* text;
        const char* json;
    } rows[] = {
        {"Ann", "\"Ann\""},
        {"A \"quoted\" name", "\"A \\\"quoted\\\" name\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"tab\tand\nline", "\"tab\\u0009and\\u000aline\""},
        {"\x1f and \x7f", "\"\\u001f and \x7f\""},
        {"Zoë 👶", "\"Zoë 👶\""},
        {"", "\"\""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(JsonString(row.text), row.json) << row.text;
    }
    // The explicit length keeps the NUL and the b; a plain literal would end at the NUL.
    EXPECT_EQ(JsonString(std::string_view("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(ShortestNumberText, FewestDigitsThatReadBackAsTheSameNumber) {
    // A Julian day can need 17 digits to read back exactly, and a negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {2457442.8151157405, "2457442.8151157405"},
        {0.1, "0.1"},
        {-73.83, "-73.83"},
        {51.5, "51.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShortestNumberText(row.value), row.text) << row.text;
    }
}

}  // namespace
}  // namespace kalvero::rtl
