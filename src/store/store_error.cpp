/*
 * Builds the texts of the store's errors, so that callers pass only the path and the reason, or
 * the list of bad rows.
 */
#include "store/store_error.h"

namespace kalvero::store {

namespace {

std::string RejectionMessage(const std::vector<std::string>& problems) {
    // Two problems give "Nothing was imported: 2 rows are bad", followed by each problem on its
    // own line in the order given.
    std::string message = "Nothing was imported: " + std::to_string(problems.size()) +
                          (problems.size() == 1 ? " row is bad" : " rows are bad");
    for (const std::string& problem : problems) {
        message += "\n" + problem;
    }
    return message;
}

}  // namespace

void ThrowNotKalvero(const std::string& path, const std::string& why) {
    throw EStoreError(StoreProblem::NotKalvero, "'" + path + "' is not a Kalvero births file (" +
                                                    why + "); it was left as it is");
}

void ThrowDamaged(const std::string& path, const std::string& why) {
    throw EStoreError(StoreProblem::Damaged, "The births file '" + path +
                                                 "' is damaged and was left as it is (" + why +
                                                 "). Pick another file, or restore a copy of it");
}

// The base class is initialised before problems_, so the message is built from the list before the
// list is moved away.
EImportRejected::EImportRejected(std::vector<std::string> problems)
    : EStoreError(StoreProblem::ImportRejected, RejectionMessage(problems)),
      problems_(std::move(problems)) {}

}  // namespace kalvero::store
