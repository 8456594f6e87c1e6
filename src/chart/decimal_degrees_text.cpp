/*
 * Parses one decimal number strictly with from_chars, which ignores the locale, and turns every
 * refusal into the same error quoting the text.
 */
#include "chart/decimal_degrees_text.h"

#include <charconv>
#include <string>
#include <system_error>

#include "chart/chart_errors.h"

namespace kalvero::chart {

double ParseDecimalDegrees(std::string_view text, const char* what) {
    // from_chars does not accept a leading plus, so it is stepped over here.
    const std::size_t start = !text.empty() && text.front() == '+' ? 1 : 0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // from_chars takes its own minus sign, so "+-3" must be refused here.
    const bool secondSign = start == 1 && text.size() > 1 && text[1] == '-';
    // Stopping short of the end means trailing text: "2.35E" parses as 2.35 but leaves the letter,
    // so it is refused.
    if (text.size() == start || secondSign || result.ec != std::errc() ||
        result.ptr != text.data() + text.size()) {
        throw ECoordinateOutOfRange("'" + std::string(text) + "' is not a " + what +
                                    " in decimal degrees");
    }
    return value;
}

}  // namespace kalvero::chart
