/*
 * Starts the command-line tool: the first argument picks a subcommand by exact match, and the rest
 * go to it untouched. Help and version are answered here, before any subcommand is looked for. The
 * subcommand's return value becomes the exit code of the process. The clocks and the path of the
 * births file are made here and handed down, so the commands that take them do not fetch them on
 * their own.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/births_command.h"
#include "cli/commands.h"
#include "rtl/clock.h"
#include "store/store_location.h"
#include "store/utc_clock.h"

namespace {

// KALVERO_VERSION must be a string literal defined by the build, since it is joined to its
// neighbours at compile time.
constexpr const char* kVersion = "kalvero-cli " KALVERO_VERSION "\n";

constexpr const char* kUsage =
    "usage: kalvero-cli COMMAND [OPTIONS]\n"
    "       kalvero-cli --version\n"
    "\n"
    "Commands:\n"
    "  periods   list the general periods and sub-periods from a birth moment\n"
    "  julian    the Julian day of a local date and time\n"
    "  date      the local date and time of a Julian day\n"
    "  sky       sidereal time, Sun, obliquity, chart angles and planetary hour\n"
    "  births    add, list, show, update, remove, export and import saved births\n"
    "  rules     list, show, save and remove named sets of the rules of the technique\n"
    "  places    the places matching a name, with their coordinates and time zones\n"
    "  chart     the birth chart: Sun, Moon, angles, day or night, Fortune and Spirit\n"
    "  timelords every time lord in force at a moment and the next changes\n"
    "\n"
    "Run 'kalvero-cli COMMAND --help' for the options of a command.\n"
    "The window is the program kalvero.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace kalvero::cli;
    const std::vector<std::string> all(argv + 1, argv + argc);
    // The same text serves two cases: asked for, it goes to standard output with exit code 0; with
    // no arguments at all it is a wrong call, so it goes to standard error with exit code 2.
    if (all.empty() || all.front() == "--help" || all.front() == "-h" || all.front() == "help") {
        (all.empty() ? std::cerr : std::cout) << kVersion << '\n' << kUsage;
        return all.empty() ? kExitUsage : kExitOk;
    }
    if (all.front() == "--version") {
        std::cout << kVersion;
        return kExitOk;
    }
    const std::string command = all.front();
    // The command's own name is left out, because ParseOptions would refuse it as an unknown
    // option.
    const std::vector<std::string> args(all.begin() + 1, all.end());
    const CommandStreams streams{std::cout, std::cerr};
    // Passed by reference to the commands below, so it has to live until they return.
    const kalvero::rtl::SystemClock clock;
    if (command == "periods") {
        return RunPeriodsCommand(args, streams);
    }
    if (command == "julian") {
        return RunJulianCommand(args, streams, clock);
    }
    if (command == "date") {
        return RunDateCommand(args, streams, clock);
    }
    if (command == "sky") {
        return RunSkyCommand(args, streams, clock);
    }
    if (command == "births") {
        // Made only in the branches that work on the births file; the other commands get no store
        // path from here.
        const kalvero::store::SystemUtcClock utcClock;
        return RunBirthsCommand(args, streams,
                                {utcClock, kalvero::store::StorePathFromEnvironment()});
    }
    if (command == "rules") {
        const kalvero::store::SystemUtcClock utcClock;
        return RunRulesCommand(args, streams,
                               {utcClock, kalvero::store::StorePathFromEnvironment()});
    }
    if (command == "places") {
        return RunPlacesCommand(args, streams);
    }
    if (command == "chart") {
        return RunChartCommand(args, streams);
    }
    if (command == "timelords") {
        return RunTimeLordsCommand(args, streams);
    }
    std::cerr << "unknown command '" << command << "'\n" << kUsage;
    return kExitUsage;
}
