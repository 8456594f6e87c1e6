/*
 * Checks how argument lists become options, and that the help of seven commands stays narrow
 * enough to read. Parsing is driven by a table that says how many values an option takes; a good
 * list yields an object to query, a bad one throws UsageError with an exact message. The help test
 * runs the commands themselves and reads what they print.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/births_command.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "rtl/clock.h"
#include "store/utc_clock.h"

namespace kalvero::cli {
namespace {

// The number is how many values follow the option; 0 makes it a switch.
const OptionTable kTable = {
    {"--date", 1}, {"--long-names", 0}, {"--sun-times", 4}, {"--format", 1}};

TEST(CommandLineOptions, ReadsValuesSwitchesAndSeveralValues) {
    const ParsedOptions options = ParseOptions({"--date", "-99-2-24", "--long-names", "--sun-times",
                                                "6:00", "18:00", "6:01", "17:59", "--format=json"},
                                               kTable);
    EXPECT_EQ(options.Value("--date"), "-99-2-24") << "a value may start with a minus sign";
    EXPECT_TRUE(options.Has("--long-names"));
    EXPECT_EQ(options.Values("--sun-times"),
              (std::vector<std::string>{"6:00", "18:00", "6:01", "17:59"}));
    // The value was attached with an equals sign, and reads the same as one given as a separate
    // argument.
    EXPECT_EQ(options.Value("--format"), "json");
    // An absent option gives the fallback passed by the caller, and an absent list is empty rather
    // than an error.
    EXPECT_EQ(ParseOptions({}, kTable).Value("--format", "text"), "text");
    EXPECT_TRUE(ParseOptions({}, kTable).Values("--sun-times").empty());
}

// The value count is exact: two values for --sun-times are refused, as is a value attached to a
// switch. A bare word is refused as an unknown option.
TEST(CommandLineOptions, RefusesWrongCalls) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--colour", "red"}, "unknown option --colour"},
        {{"--date"}, "option --date needs 1 value"},
        {{"--sun-times", "6:00", "18:00"}, "option --sun-times needs 4 values"},
        {{"--date", "1", "--date", "2"}, "option --date is given twice"},
        {{"--long-names=yes"}, "option --long-names takes 0 values"},
        {{"2016-2-24"}, "unknown option 2016-2-24"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        try {
            ParseOptions(row.args, kTable);
            // Reached only when nothing was thrown; without it a list wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST(CommandLineOptions, EveryHelpLineFitsIn100Columns) {
    const rtl::FixedClock clock(0);
    const store::ManualUtcClock utcClock(0);
    const std::vector<std::string> help = {"--help"};
    // The commands take different extra arguments, so each is wrapped in a function that needs
    // only the streams. The wrappers hold references to the clocks and help above, which outlive
    // them.
    const std::vector<std::function<int(CommandStreams)>> commands = {
        [&](CommandStreams s) { return RunPeriodsCommand(help, s); },
        [&](CommandStreams s) { return RunJulianCommand(help, s, clock); },
        [&](CommandStreams s) { return RunDateCommand(help, s, clock); },
        [&](CommandStreams s) { return RunSkyCommand(help, s, clock); },
        [&](CommandStreams s) { return RunPlacesCommand(help, s); },
        [&](CommandStreams s) { return RunChartCommand(help, s); },
        [&](CommandStreams s) {
            return RunBirthsCommand(help, s, {utcClock, std::nullopt});
        },
    };
    for (const auto& command : commands) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(command({out, err}), kExitOk);
        std::istringstream lines(out.str());
        std::string line;
        EXPECT_TRUE(std::getline(lines, line)) << "no help";
        // The first line was already read to prove there is help, so it is measured before the
        // next read.
        do {
            EXPECT_LE(line.size(), 100u) << line;
        } while (std::getline(lines, line));
    }
}

}  // namespace
}  // namespace kalvero::cli
