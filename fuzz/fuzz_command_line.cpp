// Each command line: any arguments end with exit code 0, 1 or 2 and raise nothing; a failure
// writes its reason to the error stream.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "astro/module_settings.h"
#include "cli/commands.h"
#include "fuzz_check.h"
#include "rtl/clock.h"
#include "rtl/format_settings.h"

using namespace kalvero;

namespace {

// The arguments: the input split at NUL characters; the first byte picks the command.
std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 1; i < size && args.size() < 24; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::vector<std::string> args = Arguments(data, size);
    std::ostringstream out;
    std::ostringstream err;
    const cli::CommandStreams streams{out, err};
    const rtl::FixedClock clock(42424.25);
    int code = 0;
    switch (data[0] % 4) {
        case 0:
            code = cli::RunPeriodsCommand(args, streams);
            break;
        case 1:
            code = cli::RunJulianCommand(args, streams, clock);
            break;
        case 2:
            code = cli::RunDateCommand(args, streams, clock);
            break;
        default:
            code = cli::RunSkyCommand(args, streams, clock);
            break;
    }
    FUZZ_CHECK(code == cli::kExitOk || code == cli::kExitFailure || code == cli::kExitUsage);
    FUZZ_CHECK(code == cli::kExitOk || !err.str().empty());
    FUZZ_CHECK(astro::GetDateStyle() == calendar::DateStyle::American);
    rtl::resetFormatSettings();
    return 0;
}
