#pragma once

#include <string>

#include "periods/birth_moment.h"

namespace kalvero::cli {

// "2016-2-24", "-99-2-24": an optional minus sign, then year, month and day joined by "-".
// Throws UsageError for any other text. The date itself is not checked here.
periods::BirthDate ParseDateOption(const std::string& text);

}  // namespace kalvero::cli
