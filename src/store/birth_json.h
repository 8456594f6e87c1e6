#pragma once

#include <string>
#include <vector>

#include "store/birth_record.h"

namespace kalvero::store {

// A birth as one JSON object, every field by name ("id", "name", "date" as Y-M-D, "time",
// "place", "latitude" and "longitude" as numbers or null, "zone", "fold", "start_from", "sign",
// "general_periods", "long_sign_names", "loose_bond_major", "date_order", "notes", "created",
// "changed"), indented by `indent` spaces.
std::string BirthToJson(const BirthRecord& birth, int indent = 0);

// The births as a JSON array of such objects.
std::string BirthsToJson(const std::vector<BirthRecord>& births);

}  // namespace kalvero::store
