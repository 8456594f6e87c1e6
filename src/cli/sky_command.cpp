#include <ostream>

#include "cli/commands.h"

namespace kalvero::cli {

int RunSkyCommand(const std::vector<std::string>&, CommandStreams streams, const rtl::Clock&) {
    streams.err << "sky: not available yet\n";
    return kExitFailure;
}

}  // namespace kalvero::cli
