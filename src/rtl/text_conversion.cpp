/*
 * Reads and writes numbers as text, with helpers for trimming and for comparing without regard to
 * case. The Try functions do the parsing and return nothing for bad input; StrToInt and StrToFloat
 * wrap them and throw EConvertError with the text quoted. Floating point follows the shared
 * decimal separator in both directions, so a text written under one separator may not read back
 * under another.
 */
#include "rtl/text_conversion.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "rtl/convert_error.h"
#include "rtl/format_settings.h"

namespace kalvero::rtl {
namespace {

bool IsBlank(char c) {
    // Control characters count as blank too. The cast keeps bytes from 0x80 up, as in UTF-8
    // letters, from being negative and so counting as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

// The text up to (not including) the first NUL character.
std::string_view UpToNul(std::string_view text) {
    // Without a NUL, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::string Quoted(std::string_view text, const char* what) {
    return "'" + std::string(text) + "' is not a valid " + what;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::string_view rest = UpToNul(text);
    // Only leading spaces are skipped: " 12" is read, "12 " is refused further down.
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // Refuses a lone sign and a second one, as in "+-5".
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    // Stopping short of the end means trailing characters, as in "12x"; a number beyond 64 bits
    // arrives as an error.
    if (error != std::errc{} || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not. Negating
    // in 64 bits below keeps that case from overflowing.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) {
        return *value;
    }
    throw EConvertError(Quoted(text, "integer value"));
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::optional<double> TryStrToFloat(std::string_view text) {
    // Blanks are dropped at both ends here, unlike in TryStrToInt.
    const std::string trimmed = Trim(text);
    // Normalise to the C form: the current decimal separator becomes '.', and a '.' that is
    // not the separator is not accepted.
    const char separator = formatSettings().decimalSeparator;
    std::string normal;
    normal.reserve(trimmed.size());
    for (const char c : trimmed) {
        // Tested before the '.' case, so a point passes when it is the separator. Under a comma
        // "1,5" becomes "1.5" and "1.5" is refused. Letters other than e and E are refused, so
        // "inf" and "nan" never reach from_chars.
        if (c == separator) {
            normal.push_back('.');
        } else if (c == '.' || !(std::isdigit(static_cast<unsigned char>(c)) || c == '+' ||
                                 c == '-' || c == 'e' || c == 'E')) {
            return std::nullopt;
        } else {
            normal.push_back(c);
        }
    }
    // A leading '+' is allowed once; the number reader takes only '-'.
    std::string_view digits = normal;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this test "+-5" would be read as -5.
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text ends here too, since from_chars finds no number in it.
    if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double StrToFloat(std::string_view text) {
    if (const auto value = TryStrToFloat(text)) {
        return *value;
    }
    throw EConvertError(Quoted(text, "floating point value"));
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";
    }
    // Fifteen significant digits: d.dddddddddddddde±x
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14e", std::fabs(value));
    const std::string scientific(buffer.data());
    const auto ePos = scientific.find('e');
    // Skips the second character, whichever decimal point the C locale wrote. 1250 is
    // "1.25000000000000e+03", which leaves the digits "125" once the zeros are stripped, and the
    // exponent 3.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::stoi(scientific.substr(ePos + 1));  // value = d.ddd × 10^exponent
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int pointAt = exponent + 1;  // digits before the decimal point
    const std::string sign = value < 0 ? "-" : "";
    const std::string point(1, formatSettings().decimalSeparator);
    // The exponent form is for more than 15 whole digits or more than three zeros after the point:
    // 1e15 has pointAt 16 and gives "1E15", 0.00001 has -4 and gives "1E-5", while 0.0001 has -3
    // and stays "0.0001".
    if (pointAt > 15 || pointAt < -3) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) {
            mantissa += point + digits.substr(1);
        }
        return sign + mantissa + "E" + std::to_string(exponent);
    }
    if (pointAt <= 0) {
        return sign + "0" + point + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(pointAt);
    // Puts back zeros that were stripped before the point: "125" with four whole digits gives
    // "1250".
    if (digits.size() <= whole) {
        return sign + digits + std::string(whole - digits.size(), '0');
    }
    return sign + digits.substr(0, whole) + point + digits.substr(whole);
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    // Changes only the ASCII letters, so the result does not depend on the locale and UTF-8 bytes
    // stay as they are.
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           UpperCase(text.substr(0, prefix.size())) == UpperCase(prefix);
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace kalvero::rtl
