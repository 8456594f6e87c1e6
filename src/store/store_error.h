#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero::store {

// What went wrong with the births file or a request to it. The message is meant to be shown
// as it is.
enum class StoreProblem {
    CannotOpen,    // missing folder, a folder in place of the file, the file system refused
    NotKalvero,    // a file that is not a births file of this program
    Damaged,       // the file fails its integrity check
    ReadOnly,      // the file was opened read-only; nothing can be saved
    WriteFailed,   // a change could not be written (full disk, read-only medium, lock)
    UnknownBirth,  // no birth with that id
    Conflict,      // the birth was changed by another writer since it was read
    InvalidBirth,  // a record with values the store does not keep
    ImportRejected,
    UnknownRuleSet,  // no rule set of that name
    InvalidRuleSet,  // a name the store does not keep, or the built-in set's name
};

class EStoreError : public std::runtime_error {
  public:
    EStoreError(StoreProblem problem, const std::string& message)
        : std::runtime_error(message), problem_(problem) {}
    StoreProblem Problem() const { return problem_; }

  private:
    StoreProblem problem_;
};

// "'PATH' is not a Kalvero births file (WHY); it was left as it is" as an EStoreError
// (NotKalvero).
[[noreturn]] void ThrowNotKalvero(const std::string& path, const std::string& why);

// "The births file 'PATH' is damaged and was left as it is (WHY). Pick another file, or restore
// a copy of it" as an EStoreError (Damaged).
[[noreturn]] void ThrowDamaged(const std::string& path, const std::string& why);

// A CSV import that found bad rows: every one of them, "line N: reason", in file order.
class EImportRejected : public EStoreError {
  public:
    explicit EImportRejected(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return problems_; }

  private:
    std::vector<std::string> problems_;
};

}  // namespace kalvero::store
