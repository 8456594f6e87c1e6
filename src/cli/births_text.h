#pragma once

#include <iosfwd>
#include <vector>

#include "store/birth_record.h"

namespace kalvero::cli {

// One line per birth: id, name, date, time and place, separated by two spaces.
void WriteBirthLines(const std::vector<store::BirthRecord>& births, std::ostream& out);

// Every field of a birth, one "field: value" line each.
void WriteBirthFields(const store::BirthRecord& birth, std::ostream& out);

}  // namespace kalvero::cli
