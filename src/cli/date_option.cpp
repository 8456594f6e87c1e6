/*
 * Splits a YEAR-MONTH-DAY text at its first two dashes and reads each part as a number, with the
 * year's sign taken off first and put back at the end.
 */
#include "cli/date_option.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "cli/options.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {

namespace {

std::int32_t DateNumber(std::string_view text, const std::string& whole) {
    const std::optional<std::int32_t> number = rtl::TryStrToInt(text);
    // Digits are required besides a successful conversion, so a signed part such as the day in
    // 2016-2--24 is refused.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!number || !digitsOnly) {
        throw UsageError("--date '" + whole + "' is not YEAR-MONTH-DAY");
    }
    return *number;
}

}  // namespace

periods::BirthDate ParseDateOption(const std::string& text) {
    const bool negative = !text.empty() && text.front() == '-';
    // For -99-2-24 the rest is 99-2-24, so the leading minus is not taken for a separator.
    const std::string_view rest = std::string_view(text).substr(negative ? 1 : 0);
    const auto firstDash = rest.find('-');
    const auto secondDash = rest.find('-', firstDash == rest.npos ? rest.npos : firstDash + 1);
    if (firstDash == rest.npos || secondDash == rest.npos) {
        throw UsageError("--date '" + text + "' is not YEAR-MONTH-DAY");
    }
    const std::int32_t year = DateNumber(rest.substr(0, firstDash), text);
    const std::int32_t month =
        DateNumber(rest.substr(firstDash + 1, secondDash - firstDash - 1), text);
    const std::int32_t day = DateNumber(rest.substr(secondDash + 1), text);
    return {negative ? -year : year, month, day};
}

}  // namespace kalvero::cli
