#pragma once

#include <string>

#include "cli/options.h"

namespace kalvero::cli {

// The sign an option names, as its long name ("Leo"): a long or short name ("Leo", "Le") in any
// letter case. Any other text is a wrong call (UsageError) that lists the names.
std::string SignOption(const ParsedOptions& options, const std::string& name);

}  // namespace kalvero::cli
