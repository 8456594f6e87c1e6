#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace kalvero::store {
class UtcClock;
}

namespace kalvero::cli {

// What `kalvero-cli births` needs from outside: the clock for the created and changed times
// and the KALVERO_DB environment variable (when set).
struct BirthsContext {
    const store::UtcClock& clock;
    std::optional<std::string> environmentDb;
};

// kalvero-cli births add|list|show|update|remove|export|import ...
int RunBirthsCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const BirthsContext& context);

// kalvero-cli rules list|show|save|remove ...: the named rule sets in the same births file.
int RunRulesCommand(const std::vector<std::string>& args, CommandStreams streams,
                    const BirthsContext& context);

}  // namespace kalvero::cli
