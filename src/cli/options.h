#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero::cli {

// A wrong call of the tool: unknown option, missing value, bad value.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The options a subcommand takes: name (with its leading dashes) -> how many values follow it
// (0 for a switch).
using OptionTable = std::map<std::string, int>;

class ParsedOptions {
  public:
    bool Has(const std::string& name) const;
    // The first value of an option, or the fallback when it was not given.
    std::string Value(const std::string& name, const std::string& fallback = {}) const;
    const std::vector<std::string>& Values(const std::string& name) const;

  private:
    friend ParsedOptions ParseOptions(const std::vector<std::string>&, const OptionTable&);
    std::map<std::string, std::vector<std::string>> given_;
};

// Reads "--name value" and "--name=value" forms. A value may begin with "-" (negative years).
// Throws UsageError for an unknown option, a missing value or a repeated option.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const OptionTable& table);

}  // namespace kalvero::cli
