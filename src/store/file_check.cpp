#include "store/file_check.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "store/store_error.h"

namespace kalvero::store {

namespace {

namespace fs = std::filesystem;

// The first 16 bytes of every SQLite database file (SQLite file format, section 1.3).
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

[[noreturn]] void CannotOpen(const std::string& message) {
    throw EStoreError(StoreProblem::CannotOpen, message);
}

bool BeginsLikeSqlite(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, kSqliteHeader.size()> head{};
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in.gcount() == static_cast<std::streamsize>(head.size()) &&
           std::string_view(head.data(), head.size()) == kSqliteHeader;
}

}  // namespace

void CheckStoreFile(const std::string& path, bool mustExist) {
    if (path.empty()) {
        CannotOpen("No births file was named");
    }
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) {
        CannotOpen("The folder '" + folder.string() + "' of the births file does not exist");
    }
    if (!fs::is_directory(folderStatus)) {
        CannotOpen("'" + folder.string() + "' is not a folder, so it cannot hold the births file");
    }
    const fs::file_status fileStatus = fs::status(file, error);
    if (!fs::exists(fileStatus)) {
        if (mustExist) {
            CannotOpen("The births file '" + path + "' does not exist");
        }
        return;
    }
    if (fs::is_directory(fileStatus)) {
        CannotOpen("'" + path + "' is a folder, not a births file");
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        CannotOpen("The births file '" + path + "' cannot be read: " + error.message());
    }
    if (size > 0 && !BeginsLikeSqlite(file)) {
        throw EStoreError(StoreProblem::NotKalvero,
                          "'" + path +
                              "' is not a Kalvero births file (it is not an SQLite database); "
                              "it was left as it is");
    }
}

}  // namespace kalvero::store
