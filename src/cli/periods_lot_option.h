#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/options.h"
#include "periods/birth_moment.h"

namespace kalvero::cli {

// --lot fortune|spirit with the chart's place options: the long name of the sign of that lot
// in the birth's chart, the birth read from the listing's date and time text. Nothing when
// --lot is not given. Throws UsageError for --lot with --sign, --lot without a place, a place
// without --lot or another lot name; the chart's errors for bad birth data.
std::optional<std::string> LotStartSign(const ParsedOptions& options,
                                        const periods::BirthDate& birth,
                                        const std::string& timeText, std::ostream& notes);

}  // namespace kalvero::cli
