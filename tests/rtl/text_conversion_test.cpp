/*
 * Checks the conversions between text and numbers, in both directions, and a few helpers for case
 * and blanks. StrToInt and StrToFloat throw an EConvertError that quotes the refused text, while
 * their Try forms report failure through the result. Real numbers use the decimal separator of the
 * process-wide settings, which the fixture restores after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "format_settings_fixture.h"
#include "rtl/convert_error.h"
#include "rtl/text_conversion.h"

namespace kalvero::rtl {
namespace {

class TextConversion : public FormatSettingsTest {};

TEST_F(TextConversion, ReadsDecimalIntegers) {
    const struct {
        const char* text;
        std::int32_t value;
    } rows[] = {
        {"12", 12},
        {"-3", -3},
        {"+7", 7},
        {"  42", 42},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"007", 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StrToInt(row.text), row.value);
    }
    // The length of 5 takes in the NUL and the two characters behind it, so the result shows that
    // they are ignored, not refused.
    EXPECT_EQ(StrToInt(std::string_view("27\0"
                                        "9x",
                                        5)),
              27)
        << "a NUL character ends the number";
}

TEST_F(TextConversion, RefusesTextThatIsNoIntegerWithTheTextInTheMessage) {
    // Blanks may stand in front of a number but not behind it, and the two ten-digit values lie
    // one past either end of the 32-bit range. With %s the message must repeat the text as it
    // stands.
    const char* const rejected[] = {
        "",  " ", "12 ", "1.5", "x1", "--1", "2147483648", "-2147483649", "99999999999999999999",
        "+", "%s"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
    // The literal is split because \012 in one piece would be a single line feed. With the NUL
    // first, no digits are left to read.
    EXPECT_FALSE(
        TryStrToInt(std::string_view("\0"
                                     "12",
                                     3)));
}

TEST_F(TextConversion, WritesFifteenSignificantDigitsInTheGeneralFormat) {
    // Plain notation reaches 15 digits before the point, so 123456789012345 is written out and
    // 1e15 becomes 1E15. At the small end 0.0001 is still plain and 0.00001 becomes 1E-5.
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {2457442.81512369, "2457442.81512369"},
        {2457442.5 + 27226 / 86400.0, "2457442.81511574"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {2451545.0, "2451545"},
        {-76.5108333333333, "-76.5108333333333"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FloatToStr(row.value), row.text);
    }
}

TEST_F(TextConversion, ReadsRealNumbersUnderTheDecimalSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("2457442.81512369"), 2457442.81512369);
    EXPECT_DOUBLE_EQ(StrToFloat(" -0.5 "), -0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("1E3"), 1000.0);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("+2"), 2.0);
    // The separator replaces the point for reading and writing alike, so 2.5 is now refused.
    formatSettings().decimalSeparator = ',';
    EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_FALSE(TryStrToFloat("2.5"));
    EXPECT_EQ(FloatToStr(2.5), "2,5");
}

TEST_F(TextConversion, RefusesTextThatIsNoRealNumberWithTheTextInTheMessage) {
    // nan, inf and 0x10 are forms that strtod would take, and 1e999 is beyond the range of a
    // double.
    const char* const rejected[] = {"",    "abc", "1.2.3", "nan", "inf", "1e999",
                                    "--1", "1e",  "0x10",  "+-1", "%s%n"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(TextConversion, WrittenNumbersReadBack) {
    // None of these values has more than 15 significant digits, so the 15 that FloatToStr writes
    // are enough.
    for (const double value : {2457442.81512369, 0.1, -4712.25, 1e-9, 7.5e300}) {
        EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(value)), value) << FloatToStr(value);
    }
}

TEST_F(TextConversion, UpperCasesTrimsAndComparesWithoutCase) {
    EXPECT_EQ(UpperCase("2/24/100 bc"), "2/24/100 BC");
    EXPECT_EQ(Trim("  43n27 19\t "), "43n27 19");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_TRUE(StartsWithIgnoringCase("Am/Pm hh", "am/pm"));
    EXPECT_FALSE(StartsWithIgnoringCase("am", "am/pm")) << "a prefix longer than the text";
    EXPECT_FALSE(StartsWithIgnoringCase("a/pm", "am"));
}

}  // namespace
}  // namespace kalvero::rtl
