/*
 * Turns text into numbers and back, strictly and independently of the locale. Both parsers go
 * through ParseWhole, which yields no value unless the entire text is one number.
 */
#include "store/number_text.h"

#include <charconv>
#include <cmath>

#include "rtl/shortest_number_text.h"

namespace kalvero::store {

namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (!text.empty() && text.front() == '+') {
        return std::nullopt;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops quietly at the first character it cannot use, so "12.5" read as an integer
    // leaves stop before the end. A value too large for the type, such as 2147483648 for 32 bits,
    // sets the error.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan".
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::string OptionalDecimalText(const std::optional<double>& value) {
    return value ? rtl::ShortestNumberText(*value) : std::string();
}

}  // namespace kalvero::store
