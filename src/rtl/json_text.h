#pragma once

#include <string>
#include <string_view>

namespace kalvero::rtl {

// Text as a JSON string (RFC 8259): quoted, with quotes, backslashes and control characters
// escaped ("\u000a"), every other byte kept as it is, so UTF-8 stays UTF-8.
std::string JsonString(std::string_view text);

}  // namespace kalvero::rtl
