#include "store/new_store_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "store/store_error.h"

namespace kalvero::store {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotMake(const std::string& path, int error) {
    throw EStoreError(StoreProblem::CannotOpen,
                      "The births file '" + path + "' cannot be made: " + std::strerror(error));
}

// An empty file named PATH.new-NNNNNNNN beside `path`, made with the permissions SQLite gives
// the files it makes (0644 less the process's umask).
std::string ReserveSibling(const std::string& path) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".new-%08x", static_cast<unsigned>(random()));
        const std::string name = path + suffix;
        const int fd = open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            return name;
        }
        if (errno != EEXIST) {
            CannotMake(path, errno);
        }
    }
    CannotMake(path, EEXIST);
}

void RemoveWithJournals(const std::string& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(file + suffix, ignored);
    }
}

// Gives `from` the name `to` unless `to` exists. True when it did, false when `to` existed.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // A file system without an atomic rename that refuses to replace: a hard link does the
    // same, and then the reserved name goes.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        CannotMake(to, errno);
    }
    unlink(from.c_str());
    return true;
}

// Makes a finished rename survive a power cut.
void SyncFolderOf(const std::string& path) {
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

void CreateWholeFile(const std::string& path,
                     const std::function<void(const std::string&)>& build) {
    const std::string reserved = ReserveSibling(path);
    try {
        build(reserved);
        if (RenameWithoutReplacing(reserved, path)) {
            SyncFolderOf(path);
        }
    } catch (...) {
        RemoveWithJournals(reserved);
        throw;
    }
    RemoveWithJournals(reserved);
}

}  // namespace kalvero::store
