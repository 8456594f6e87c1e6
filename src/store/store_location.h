#pragma once

#include <optional>
#include <string>

namespace kalvero::store {

// The file name of the births file in the application-data folder.
inline constexpr const char* kStoreFileName = "births.sqlite";

// births.sqlite in the platform's application-data folder of this program (for example
// ~/.local/share/kalvero/births.sqlite); the folder is created when missing.
std::string DefaultStorePath();

// Which births file to use: the --db option when given, else the KALVERO_DB environment
// variable when set and not empty, else the default path (computed only then).
std::string ChooseStorePath(const std::optional<std::string>& dbOption,
                            const std::optional<std::string>& environmentValue);

// The KALVERO_DB environment variable, when set.
std::optional<std::string> StorePathFromEnvironment();

}  // namespace kalvero::store
