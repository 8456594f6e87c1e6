#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvero::store {

// The births file's layout and its versions. `PRAGMA user_version` holds the version of the
// layout; `PRAGMA application_id` marks the file as a Kalvero births file.
//
// Version 1: the births with a place, a zone and a starting sign chosen by hand.
// Version 2: adds the side of a doubled hour and the choice of the starting sign from the Lot
//            of Fortune or of Spirit, and an index for the sort by last change.
// Version 3: adds the named rule sets (one row per rule of a set) and the set a birth names.
inline constexpr int kSchemaVersion = 3;
inline constexpr std::int32_t kApplicationId = 0x4B6C7672;  // "Klvr"

// The statements that turn a file of version `version - 1` into one of `version` (for version 1:
// that create an empty births file). They are run inside one transaction, which also sets the
// version. 1 <= version <= kSchemaVersion.
const std::vector<std::string_view>& SchemaStep(int version);

class SqlConnection;

// Runs the steps of the versions after `version` up to `upTo` on the connection, inside the
// caller's transaction (if any).
void RunSchemaSteps(const SqlConnection& connection, int version, int upTo);

}  // namespace kalvero::store
