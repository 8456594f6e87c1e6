#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero::store {

// A decimal number such as "-76.5108" or "1e-3" (finite; no spaces, no thousands marks).
std::optional<double> ParseDecimal(std::string_view text);
// A whole number such as "12" or "-3" that fits 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);
// The shortest text that reads back as the same double; "" for none.
std::string OptionalDecimalText(const std::optional<double>& value);

}  // namespace kalvero::store
