#include <ostream>

#include "cli/commands.h"

namespace kalvero::cli {

int RunJulianCommand(const std::vector<std::string>&, CommandStreams streams, const rtl::Clock&) {
    streams.err << "julian: not available yet\n";
    return kExitFailure;
}

int RunDateCommand(const std::vector<std::string>&, CommandStreams streams, const rtl::Clock&) {
    streams.err << "date: not available yet\n";
    return kExitFailure;
}

}  // namespace kalvero::cli
