#pragma once

#include <string>

namespace kalvero::store {

// What the file system says about a births file before SQLite opens it.
struct StoreFileFacts {
    bool exists = false;
    // A -wal file with content lies beside it: the file may be shorter than its pages until
    // that journal is written back, so only SQLite's full integrity check can tell.
    bool journalPending = false;
    // The file is shorter than the pages its header counts while a journal is pending.
    bool needsFullCheck = false;
    // Why the file cannot be changed (the folder's or the file's permission, a read-only file
    // system); empty when it can.
    std::string unwritable;
};

// Checks, without opening or changing anything, that `path` can be a births file: its folder
// exists, it is a regular file (or does not exist yet and the folder can take a new file), it
// is not empty, it begins like an SQLite database and it is as long as its header says. A file
// that must exist (read-only opening) must exist. Throws EStoreError (CannotOpen, NotKalvero or
// Damaged) with the reason.
StoreFileFacts CheckStoreFile(const std::string& path, bool mustExist);

}  // namespace kalvero::store
