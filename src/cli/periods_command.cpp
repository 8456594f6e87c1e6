#include <ostream>

#include "cli/commands.h"

namespace kalvero::cli {

int RunPeriodsCommand(const std::vector<std::string>&, CommandStreams streams) {
    streams.err << "periods: not available yet\n";
    return kExitFailure;
}

}  // namespace kalvero::cli
