#pragma once

#include <iosfwd>
#include <string>

#include "cli/options.h"
#include "store/birth_record.h"

namespace kalvero::cli {

// The options of `births add` and `births update` that set fields of a birth, with --db and
// --help.
OptionTable BirthRecordOptions();

// The help lines of those options.
extern const char* const kBirthRecordOptionsHelp;

// Writes the given options into the record; options not given leave their field as it is.
// --place finds the place (the most populous match; a note naming it goes to `notes` when
// several match). Throws UsageError for a value of the wrong form (bad date, unknown fold,
// --lot with --sign, --place with coordinates), EPlaceNotFound for a place with no match.
void ApplyBirthOptions(const ParsedOptions& options, store::BirthRecord& birth,
                       std::ostream& notes);

}  // namespace kalvero::cli
