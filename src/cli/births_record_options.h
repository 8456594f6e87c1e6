#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "chart/place.h"
#include "cli/options.h"
#include "store/birth_record.h"

namespace kalvero::cli {

// The options of `births add` and `births update` that set fields of a birth, with --db and
// --help.
OptionTable BirthRecordOptions();

// The help lines of those options.
extern const char* const kBirthRecordOptionsHelp;

// The change the given options make to a record: options not given leave their field as it
// is. Made once, applied to the record as stored at the moment of writing.
class BirthEdit {
  public:
    // Reads and checks the options, and finds the --place (the most populous match; a note
    // naming it goes to `notes` when several match). Throws UsageError for a value of the wrong
    // form (bad date, unknown fold, --lot with --sign, --place with coordinates),
    // EPlaceNotFound for a place with no match.
    BirthEdit(const ParsedOptions& options, std::ostream& notes);
    void Apply(store::BirthRecord& birth) const;

  private:
    const ParsedOptions& options_;
    std::optional<chart::Place> place_;
};

}  // namespace kalvero::cli
