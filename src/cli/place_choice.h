#pragma once
// --place QUERY: the first place the atlas finds (the exact name first, then the most
// populous). When several match, a note on the notes stream names the one taken.
#include <ostream>
#include <string>

#include "chart/place.h"
#include "cli/options.h"

namespace kalvero::cli {

// Throws UsageError when --latitude or --longitude is given beside --place, and the place
// search's error when nothing matches.
chart::Place TakeFirstPlace(const ParsedOptions& options, std::ostream& notes);

}  // namespace kalvero::cli
