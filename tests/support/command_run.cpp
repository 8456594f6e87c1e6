/*
 * Runs a command on in-memory streams, so that a test can check its exit code and both outputs.
 * The RunCommand overloads bind their arguments in a lambda and leave the rest to CaptureCommand.
 */
#include "support/command_run.h"

#include <sstream>

namespace kalvero::testing {

CommandRun CaptureCommand(const std::function<int(cli::CommandStreams)>& command) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = command(cli::CommandStreams{out, err});
    // Read after the command has returned, so both texts are complete.
    return {exitCode, out.str(), err.str()};
}

CommandRun RunCommand(PlainCommand command, const std::vector<std::string>& args) {
    return CaptureCommand([&](cli::CommandStreams streams) { return command(args, streams); });
}

CommandRun RunCommand(ClockCommand command, const std::vector<std::string>& args,
                      const rtl::Clock& clock) {
    return CaptureCommand(
        [&](cli::CommandStreams streams) { return command(args, streams, clock); });
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A line end at the close adds no empty line: "a\nb\n" gives "a" and "b".
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kalvero::testing
