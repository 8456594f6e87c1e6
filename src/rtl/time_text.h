#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvero::rtl {

// Reads a time of day under the current format settings: "7:33:46 AM", "7:33 pm", "19:33:46",
// "19:33", "7:33:46.250 PM", "7 AM". Returns the fraction of a day, 0 <= value < 1.
// Throws EConvertError "'TEXT' is not a valid time".
double StrToTime(std::string_view text);
std::optional<double> TryStrToTime(std::string_view text);

// A fraction of a day under the long time format ("7:33:46 AM" by default).
std::string TimeToStr(double time);

}  // namespace kalvero::rtl
