#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

namespace kalvero::rtl {
class Clock;
}

namespace kalvero::cli {

// Each subcommand takes the arguments after its name, writes results to `out` and errors to
// `err`, and returns the process exit code (0 on success).
struct CommandStreams {
    std::ostream& out;
    std::ostream& err;
};

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams);
// The same, with the moment a calendar file is made (its DTSTAMP) given instead of read.
int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams,
                      std::chrono::sys_seconds stamp);
int RunJulianCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const rtl::Clock& clock);
int RunDateCommand(const std::vector<std::string>& args, CommandStreams streams,
                   const rtl::Clock& clock);
int RunPlacesCommand(const std::vector<std::string>& args, CommandStreams streams);
int RunChartCommand(const std::vector<std::string>& args, CommandStreams streams);
int RunTimeLordsCommand(const std::vector<std::string>& args, CommandStreams streams);
// The same, with the moment a calendar file is made (its DTSTAMP) given instead of read.
int RunTimeLordsCommand(const std::vector<std::string>& args, CommandStreams streams,
                        std::chrono::sys_seconds stamp);
int RunSkyCommand(const std::vector<std::string>& args, CommandStreams streams,
                  const rtl::Clock& clock);

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace kalvero::cli
