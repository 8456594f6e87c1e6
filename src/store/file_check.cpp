/*
 * Decides from the file system and the first 100 bytes whether a path can serve as a births file.
 * CheckStoreFile goes from the folder to the file, then to its header and its size, and throws at
 * the first obstacle, so each later test can rely on the earlier ones. Two findings do not throw
 * but are handed back as facts: a size fault while a write-ahead log is pending, and a lack of
 * write permission on an existing file.
 */
#include "store/file_check.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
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
constexpr std::size_t kHeaderSize = 100;

[[noreturn]] void CannotOpen(const std::string& message) {
    throw EStoreError(StoreProblem::CannotOpen, message);
}

std::uint32_t BigEndian(const std::array<unsigned char, kHeaderSize>& header, std::size_t at,
                        std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        // The most significant byte comes first: 0x10 0x00 becomes 16, then 16 * 256 + 0 = 4096.
        value = (value << 8) | header[at + i];
    }
    return value;
}

// The page size and page count the header gives (SQLite file format, section 1.3.2 and
// 1.3.7); the count is 0 when the header does not vouch for it.
struct PageLayout {
    std::uint32_t pageSize = 0;
    std::uint32_t pageCount = 0;
};

PageLayout ReadPageLayout(const std::array<unsigned char, kHeaderSize>& header) {
    std::uint32_t pageSize = BigEndian(header, 16, 2);
    // The two-byte field cannot hold 65536, so the format writes that size as 1.
    if (pageSize == 1) {
        pageSize = 65536;
    }
    // The header's page count is current only if the change counter at 24 equals the copy at 92,
    // taken when the count was last written.
    const bool countValid = BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    return {pageSize, countValid ? BigEndian(header, 28, 4) : 0};
}

bool IsPageSize(std::uint32_t size) {
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// Why the file, judged by its size, is damaged; empty when its size is sound.
std::string SizeFault(std::uintmax_t size, const std::array<unsigned char, kHeaderSize>& header) {
    const PageLayout layout = ReadPageLayout(header);
    // This must come first, as the remainder below would otherwise divide by a page size of 0.
    if (!IsPageSize(layout.pageSize)) {
        return "its header names no valid page size";
    }
    // With 3 pages of 4096 bytes, 12288 are expected, so a file of 12000 is 288 bytes short. A
    // count of 0 makes this test pass, leaving only the whole-page test. The product is taken in
    // the wider type so that it cannot wrap at 32 bits.
    const std::uintmax_t expected = std::uintmax_t{layout.pageCount} * layout.pageSize;
    if (size < expected) {
        const std::uintmax_t missing = expected - size;
        return "it is " + std::to_string(missing) + (missing == 1 ? " byte" : " bytes") +
               " shorter than its " + std::to_string(layout.pageCount) + " pages";
    }
    if (size % layout.pageSize != 0) {
        return "its length " + std::to_string(size) + " is not a whole number of " +
               std::to_string(layout.pageSize) + "-byte pages";
    }
    return {};
}

// Why nothing can be written at `where` (a folder or a file); empty when it can.
std::string WriteRefusal(const fs::path& where, const char* what) {
    // AT_EACCESS asks for the effective user's rights, the ones that count when a file is opened.
    if (faccessat(AT_FDCWD, where.c_str(), W_OK, AT_EACCESS) == 0) {
        return {};
    }
    // Saved at once, because statvfs may overwrite errno.
    const int error = errno;
    struct statvfs volume {};
    if (error == EROFS || (statvfs(where.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY))) {
        return "it lies on a read-only file system";
    }
    return std::string("you have no permission to write ") + what + " '" + where.string() + "'";
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    // file_size returns the largest value on failure, which is above 0, so the error code has to
    // be tested after it.
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 && !error;
}

}  // namespace

StoreFileFacts CheckStoreFile(const std::string& path, bool mustExist) {
    if (path.empty()) {
        CannotOpen("No births file was named");
    }
    const fs::path file(path);
    const fs::path folder = FolderOf(file);
    std::error_code error;
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) {
        CannotOpen("The folder '" + folder.string() + "' of the births file does not exist");
    }
    if (!fs::is_directory(folderStatus)) {
        CannotOpen("'" + folder.string() + "' is not a folder, so it cannot hold the births file");
    }
    StoreFileFacts facts;
    const fs::file_status fileStatus = fs::status(file, error);
    if (!fs::exists(fileStatus)) {
        if (mustExist) {
            CannotOpen("The births file '" + path + "' does not exist");
        }
        // The file is yet to be made, so it is the folder that must be writable.
        if (const std::string refusal = WriteRefusal(folder, "in the folder"); !refusal.empty()) {
            CannotOpen("The births file '" + path + "' cannot be made: " + refusal);
        }
        return facts;
    }
    facts.exists = true;
    if (fs::is_directory(fileStatus)) {
        CannotOpen("'" + path + "' is a folder, not a births file");
    }
    if (!fs::is_regular_file(fileStatus)) {
        CannotOpen("'" + path + "' is not a regular file, so it is no births file");
    }
    const std::uintmax_t size = fs::file_size(file, error);
    std::array<unsigned char, kHeaderSize> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (error || !in.is_open()) {
        CannotOpen("The births file '" + path + "' cannot be read" +
                   (error ? ": " + error.message() : std::string()));
    }
    if (size == 0) {
        ThrowNotKalvero(path, "it is an empty file");
    }
    const std::string_view head(reinterpret_cast<const char*>(header.data()), kSqliteHeader.size());
    // gcount tells how much was really read; the rest of the array stays zero.
    if (in.gcount() < static_cast<std::streamsize>(kSqliteHeader.size()) || head != kSqliteHeader) {
        ThrowNotKalvero(path, "it is not an SQLite database");
    }
    facts.journalPending = HasContent(path + "-wal");
    if (const std::string fault = SizeFault(size, header); !fault.empty()) {
        // Pages may still sit in the log, so a size fault is put off to the full check, but only
        // when the whole 100-byte header was read.
        if (!facts.journalPending || in.gcount() < static_cast<std::streamsize>(kHeaderSize)) {
            ThrowDamaged(path, fault);
        }
        facts.needsFullCheck = true;
    }
    // The folder counts even for an existing file, since SQLite makes its journal files beside the
    // database.
    facts.unwritable = WriteRefusal(folder, "in the folder");
    if (facts.unwritable.empty()) {
        facts.unwritable = WriteRefusal(file, "the file");
    }
    return facts;
}

}  // namespace kalvero::store
