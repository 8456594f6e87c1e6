#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero::rtl {

// Decimal integer: leading blanks skipped, an optional sign, digits to the end of the text
// (a NUL character also ends it). Throws EConvertError "'TEXT' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
std::optional<std::int32_t> TryStrToInt(std::string_view text);
std::string IntToStr(std::int64_t value);

// Real number with the current decimal separator, blanks around it allowed, optional exponent.
// Throws EConvertError "'TEXT' is not a valid floating point value". Non-finite results fail.
double StrToFloat(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text);

// General format with 15 significant digits: 2457442.81512369, 0.5, 1E20, 1.5E-7.
std::string FloatToStr(double value);

// Whether the text begins with the prefix, ASCII letters compared without regard to case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// ASCII upper case; trimming removes blanks and control characters at both ends.
std::string UpperCase(std::string_view text);
std::string Trim(std::string_view text);

}  // namespace kalvero::rtl
