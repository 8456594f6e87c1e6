// "julian" and "date" run in-process on a fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/module_settings.h"
#include "cli/commands.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"
#include "rtl/format_settings.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using kalvero::testing::CommandRun;

// The fixture is built anew for each test, so no test sees the settings or the clock of another.
// The tests share one pattern: a table of argument lists, a run through Run, then a check of exit
// code, standard output and standard error together, so that text sent to the wrong stream is
// noticed.
class JulianCommandTest : public ::testing::Test {
  protected:
    // Declared before clock_, so it is constructed first and destroyed last, and spans the whole
    // life of the fixture.
    kalvero::testing::SharedSettingsGuard settings_;

    // Both commands have the same function type, which lets a row choose between them with a plain
    // conditional and still share this helper and the fixed clock.
    CommandRun Run(kalvero::testing::ClockCommand command, const std::vector<std::string>& args) {
        return kalvero::testing::RunCommand(command, args, clock_);
    }

    // 2026-12-14 09:15:00: a clock far from every date the tests enter.
    rtl::FixedClock clock_{rtl::EncodeDate(2026, 12, 14) + rtl::EncodeTime(9, 15, 0, 0)};
};

// A Julian day begins at noon, so midnight ends in .5. 7:33:46 AM is 27226 of 86400 seconds, or
// 0.31511574; added to 2457442.5, the midnight that begins 24 February 2016, it gives
// 2457442.81511574. With --carry-over, 30 February 2016 runs on to 1 March, which is why those two
// rows print the same number.
TEST_F(JulianCommandTest, JulianDayOfADateAndTimeInEachStyle) {
    const struct {
        // The date must stay the first option of a row, because the trace in the loop shows
        // args[1].
        std::vector<std::string> args;
        // Whole results are printed without a decimal point, as in 2451545 for noon on 1 January
        // 2000.
        const char* printed;
    } rows[] = {
        {{"--date", "2/24/2016", "--time", "7:33:46 AM"}, "2457442.81511574\n"},
        {{"--date", "24/2/2016", "--time", "7:33:46 AM", "--style", "european"},
         "2457442.81511574\n"},
        {{"--date", "2016/2/24", "--time", "19:33:46", "--style=scientific"}, "2457443.31511574\n"},
        {{"--date", "1/1/2000", "--time", "12:00:00 PM", "--style", "american"}, "2451545\n"},
        {{"--date", "2/24/100 BC", "--time", "12:00 PM"}, "1684953\n"},
        {{"--date", "2/30/2016", "--time", "0:00", "--carry-over"}, "2457448.5\n"},
        {{"--date", "3/1/2016", "--time", "0:00"}, "2457448.5\n"},
        {{"--date", "-4712/1/1", "--time", "12:00", "--style", "scientific"}, "0\n"},
        // Before -4716 every shifted year is negative: five years before the epoch, one leap.
        {{"--date", "-4717/1/1", "--time", "12:00", "--style", "scientific"}, "-1826\n"},
        {{"--date", "-4713/12/31", "--time", "12:00", "--style", "scientific"}, "-1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args[1]);
        const CommandRun outcome = Run(RunJulianCommand, row.args);
        EXPECT_EQ(outcome.exitCode, kExitOk);
        // The comparison covers the whole output with its closing newline, so an extra line or
        // extra digits fail too.
        EXPECT_EQ(outcome.out, row.printed);
        EXPECT_EQ(outcome.err, "");
    }
}

// The reverse direction. The part of the day is counted from midnight: 2457442.81512369 lies
// 0.31512369 days after it, which is 27226.69 seconds, and the expected text is 7:33:46, not 47.
// For -0.75 the midnight before it is -1.5, so three quarters of a day have passed and the time is
// 6 PM on 31 December -4713. Spaces around the number are accepted.
TEST_F(JulianCommandTest, DateAndTimeOfAJulianDayInEachStyle) {
    const struct {
        std::vector<std::string> args;
        const char* printed;
    } rows[] = {
        {{"--jd", "2457442.81512369"}, "2/24/2016\n7:33:46 AM\n"},
        {{"--jd", "2457442.81512369", "--style", "european"}, "24/2/2016\n7:33:46 AM\n"},
        {{"--jd", "2457442.81512369", "--style", "scientific"}, "2016/2/24\n7:33:46 AM\n"},
        {{"--jd", "2436116.31"}, "10/4/1957\n7:26:24 PM\n"},
        {{"--jd", "1507900.13", "--style", "scientific"}, "-584/5/28\n3:07:12 PM\n"},
        {{"--jd", " 0 "}, "1/1/-4712\n12:00:00 PM\n"},
        // Julian days below -0.5: proleptic Julian-calendar dates, the time counted forward.
        {{"--jd", "-1", "--style", "scientific"}, "-4713/12/31\n12:00:00 PM\n"},
        {{"--jd", "-206264.07373", "--style", "scientific"}, "-5277/4/13\n10:13:49 AM\n"},
        {{"--jd", "-0.75", "--style", "scientific"}, "-4713/12/31\n6:00:00 PM\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args[1]);
        const CommandRun outcome = Run(RunDateCommand, row.args);
        EXPECT_EQ(outcome.exitCode, kExitOk);
        EXPECT_EQ(outcome.out, row.printed);
        EXPECT_EQ(outcome.err, "");
    }
}

// Values that cannot be used end with kExitFailure and the bare message, without command name or
// usage text. When date and time are both bad, both are reported, the date first. The default
// order puts the month first, so 13/1/2016 fails on its month. 10 October 1582 falls among the
// days dropped by the Gregorian reform, and 1e300 reads as a number but has no calendar date.
TEST_F(JulianCommandTest, UnreadableTextIsReportedWithItsMessage) {
    const struct {
        bool julian;
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {true, {"--date", "2/24", "--time", "7:33:46 AM"}, "'2/24' is not a valid date\n"},
        {true, {"--date", "2/24/2016", "--time", "25:00"}, "'25:00' is not a valid time\n"},
        {true,
         {"--date", "x", "--time", "y"},
         "'x' is not a valid date\n'y' is not a valid time\n"},
        {true,
         {"--date", "2016/2", "--time", "7:33", "--style", "scientific"},
         "'2016/2' is not a valid date\n"},
        {true, {"--date", "2016-2-24", "--time", "7:33"}, "This month number is not recognized\n"},
        {true, {"--date", "13/1/2016", "--time", "7:33"}, "This month number is not recognized\n"},
        {true, {"--date", "2/30/2016", "--time", "7:33"}, "This day does not exist in February\n"},
        {true,
         {"--date", "29/2/2015", "--time", "7:33", "--style", "european"},
         "This day does not exist in February\n"},
        {true, {"--date", "10/10/1582", "--time", "7:33"}, "This day does not exist in October\n"},
        {false, {"--jd", "abc"}, "'abc' is not a valid floating point value\n"},
        {false, {"--jd", ""}, "'' is not a valid floating point value\n"},
        {false, {"--jd", "1e300"}, "This Julian day cannot be converted to a calendar date\n"},
    };
    for (const auto& row : rows) {
        // The message identifies the row here, since several rows share the same date text.
        SCOPED_TRACE(row.message);
        const CommandRun outcome = Run(row.julian ? RunJulianCommand : RunDateCommand, row.args);
        EXPECT_EQ(outcome.exitCode, kExitFailure);
        // A failed run must leave standard output empty, so a caller never takes half a result for
        // an answer.
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, row.message);
    }
}

// A wrong call is told apart from a bad value by kExitUsage and by the command name before the
// message. An unknown --style counts as a wrong call.
TEST_F(JulianCommandTest, WrongCallsShowTheUsage) {
    const struct {
        bool julian;
        std::vector<std::string> args;
        const char* firstLine;
    } rows[] = {
        {true, {"--time", "7:33"}, "julian: option --date is required"},
        {true, {"--date", "2/24/2016"}, "julian: option --time is required"},
        {true,
         {"--date", "2/24/2016", "--time", "7:33", "--style", "iso"},
         "julian: --style must be american, european or scientific, not 'iso'"},
        {false, {}, "date: option --jd is required"},
        {false, {"--jd", "1", "--date", "2/24/2016"}, "date: unknown option --date"},
    };
    for (const auto& row : rows) {
        // One row has no arguments at all, so args[1] would be out of range as a trace.
        SCOPED_TRACE(row.firstLine);
        const CommandRun outcome = Run(row.julian ? RunJulianCommand : RunDateCommand, row.args);
        EXPECT_EQ(outcome.exitCode, kExitUsage);
        EXPECT_EQ(outcome.out, "");
        // Only the first line is compared, which leaves the usage text below it free to change.
        // Without a newline, find gives npos and substr takes the whole text.
        EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), row.firstLine);
        EXPECT_NE(outcome.err.find("usage: kalvero-cli"), std::string::npos);
    }
}

TEST_F(JulianCommandTest, HelpGoesToTheOutput) {
    const CommandRun julian = Run(RunJulianCommand, {"--help"});
    EXPECT_EQ(julian.exitCode, kExitOk);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test; a match further on gives npos.
    EXPECT_EQ(julian.out.rfind("usage: kalvero-cli julian", 0), 0u);
    const CommandRun date = Run(RunDateCommand, {"--help"});
    EXPECT_EQ(date.exitCode, kExitOk);
    EXPECT_EQ(date.out.rfind("usage: kalvero-cli date", 0), 0u);
}

// The style holds while the command runs and the shared settings are put back afterwards.
TEST_F(JulianCommandTest, StyleOrdersTheDateAndLeavesTheSharedSettingsAsTheyWere) {
    const struct {
        const char* style;
        const char* date;
    } rows[] = {
        {"european", "24/2/2016\n"}, {"scientific", "2016/2/24\n"}, {"american", "2/24/2016\n"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        const CommandRun outcome = Run(RunDateCommand, {"--jd", "2457442.5", "--style", row.style});
        // Keeps the date line with its newline and drops the time. If no newline were printed,
        // npos + 1 would wrap to 0 and the empty text would fail the comparison.
        EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n') + 1), row.date);
        // Checked inside the loop, after each run, so a style left behind is caught before the
        // next run can cover it up.
        EXPECT_EQ(astro::GetDateStyle(), calendar::DateStyle::American);
        EXPECT_EQ(rtl::formatSettings().shortDateFormat, "m/d/yyyy");
    }
}

}  // namespace
}  // namespace kalvero::cli
