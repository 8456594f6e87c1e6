#pragma once

#include <string>
#include <string_view>

namespace kalvero::cli {

// A text for the text forms written to a terminal: control characters, which could move the
// cursor, change colours or split one line in two, are shown escaped: "\n", "\r", "\t", and
// "\x1b" for the others (C0 and DEL), "\u009b" for the C1 controls of Unicode. Every other byte
// is kept, so UTF-8 stays UTF-8.
std::string TerminalText(std::string_view text);

}  // namespace kalvero::cli
