#pragma once

#include <filesystem>

namespace kalvero::chart {

// The atlas file's name, beside the program in the build folder and in the installed data
// folder (share/kalvero).
inline constexpr const char* kAtlasFileName = "kalvero.atlas";

// Where the atlas is: the file named by the environment variable KALVERO_ATLAS when it is set
// and not empty (tests name theirs so); else kalvero.atlas beside the running program, else
// ../share/kalvero/kalvero.atlas from the program's folder (an installed program). Neither
// there: the one beside the program, whose reading then fails with a clear message.
std::filesystem::path DefaultAtlasPath();

}  // namespace kalvero::chart
