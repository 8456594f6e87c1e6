/*
 * Chooses the atlas path from the environment, the program's own folder or the installed layout,
 * without opening the file.
 */
#include "chart/atlas_location.h"

#include <cstdlib>
#include <system_error>

namespace kalvero::chart {

std::filesystem::path DefaultAtlasPath() {
    if (const char* named = std::getenv("KALVERO_ATLAS"); named != nullptr && *named != '\0') {
        return named;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    const std::filesystem::path beside = folder / kAtlasFileName;
    const std::filesystem::path installed = folder / ".." / "share" / "kalvero" / kAtlasFileName;
    // The overloads taking an error code count a failed check as absent instead of throwing.
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error)) {
        return installed.lexically_normal();
    }
    return beside;
}

}  // namespace kalvero::chart
