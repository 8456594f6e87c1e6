#include "store/store_error.h"

namespace kalvero::store {

namespace {

std::string RejectionMessage(const std::vector<std::string>& problems) {
    std::string message = "Nothing was imported: " + std::to_string(problems.size()) +
                          (problems.size() == 1 ? " row is bad" : " rows are bad");
    for (const std::string& problem : problems) {
        message += "\n" + problem;
    }
    return message;
}

}  // namespace

EImportRejected::EImportRejected(std::vector<std::string> problems)
    : EStoreError(StoreProblem::ImportRejected, RejectionMessage(problems)),
      problems_(std::move(problems)) {}

}  // namespace kalvero::store
