#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace kalvero::testing {

// What a command wrote to each stream and the exit code it returned.
struct CommandRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Runs a command on two string streams and keeps what it wrote.
CommandRun CaptureCommand(const std::function<int(cli::CommandStreams)>& command);

// A subcommand that takes only its arguments, and one that also reads a clock.
using PlainCommand = int (*)(const std::vector<std::string>&, cli::CommandStreams);
using ClockCommand = int (*)(const std::vector<std::string>&, cli::CommandStreams,
                             const rtl::Clock&);

CommandRun RunCommand(PlainCommand command, const std::vector<std::string>& args);
CommandRun RunCommand(ClockCommand command, const std::vector<std::string>& args,
                      const rtl::Clock& clock);

// The lines of a text, without their line ends.
std::vector<std::string> TextLines(const std::string& text);

}  // namespace kalvero::testing
