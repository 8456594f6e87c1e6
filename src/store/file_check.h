#pragma once

#include <string>

namespace kalvero::store {

// Checks, without opening or changing anything, that `path` can be a births file: its folder
// exists, it is not a folder itself, and an existing non-empty file begins like an SQLite
// database. A file that must exist (read-only opening) must exist. Throws EStoreError
// (CannotOpen or NotKalvero) with the reason.
void CheckStoreFile(const std::string& path, bool mustExist);

}  // namespace kalvero::store
