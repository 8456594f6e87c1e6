/*
 * Runs the periods command from argument list to printed text and compares the result with a
 * worked example, a birth on 24 February 2016 at 7:33:46 AM. The same periods are checked as a
 * text list, as csv and as json, followed by the ways a call can fail. Runs go through RunPeriods,
 * which holds a settings guard for the length of one call, so a test can run the command several
 * times and compare the outputs. Expected lines are found by index, so a change in the heading or
 * row order shifts many of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "rtl/format_settings.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using kalvero::testing::CommandRun;
using kalvero::testing::RunCommand;
using kalvero::testing::TextLines;

// The guard lives for one call, so a run with --style or --long-names cannot colour the next run
// in the same test. The returned value is complete before the guard is destroyed.
CommandRun RunPeriods(const std::vector<std::string>& args) {
    const kalvero::testing::SharedSettingsGuard settings;
    return RunCommand(RunPeriodsCommand, args);
}

const std::vector<std::string> kWorkedExample = {"--date", "2016-2-24", "--time", "7:33:46 AM"};

// Puts the example's date and time before the given options. The list is taken by value because it
// is changed in place. Passing --time again therefore produces a repeated option, which the
// failure table uses on purpose.
std::vector<std::string> WorkedExampleWith(std::vector<std::string> more) {
    more.insert(more.begin(), kWorkedExample.begin(), kWorkedExample.end());
    return more;
}

TEST(PeriodsCommand, WorkedExampleWritesTheGeneralListRowByRow) {
    const CommandRun run = RunPeriods(kWorkedExample);
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = TextLines(run.out);
    // Three heading lines and 150 period rows. The csv test expects the same 150 rows under a
    // single header line.
    ASSERT_EQ(lines.size(), 153u);
    EXPECT_EQ(lines[0], "General and Sub Period Releasings For:");
    EXPECT_EQ(lines[1], "Your Name Here");
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], "Ar major and sub begin 2/24/2016");
    // The eleventh row of the Aries period. The ten signs before Aquarius take 169 months of 30
    // days, or 5070 days; the general period lasts 15 years of 360 days, or 5400, so Aquarius gets
    // only the last 330 days.
    EXPECT_EQ(lines[13], "        Aq sub begins 1/11/2030");
    // Inside the Gemini period the twelve signs from Gemini to Taurus fill 211 of 240 months. The
    // next row would be Gemini again, but it jumps to the opposite sign, Sagittarius.
    EXPECT_EQ(lines[32], "        Sa sub begins 2/24/2056");
    // Aries, Taurus and Gemini last 15, 8 and 20 years; 43 years of 360 days are 15480 days after
    // the birth.
    EXPECT_EQ(lines[34], "Cn major and sub begin 7/13/2058");
}

// Changes several options at once and looks for the effect of each in one listing.
TEST(PeriodsCommand, OptionsReachTheListing) {
    const CommandRun run =
        RunPeriods({"--date", "2016-2-24", "--time", "7:33:46 AM", "--sign", "Leo", "--count", "13",
                    "--long-names", "--loose-bond-major", "--style", "european", "--name", "Ann"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    EXPECT_EQ(lines[1], "Ann");
    EXPECT_EQ(lines[3], "Leo major and sub begin 24/2/2016");
    std::vector<std::string> general;
    for (const std::string& line : lines) {
        // Only the row that opens a general period contains this phrase, and it is not indented,
        // so the text up to the first space is the sign name.
        if (line.find(" major and sub begin ") != std::string::npos) {
            general.push_back(line.substr(0, line.find(' ')));
        }
    }
    // Twelve signs from Leo end with Cancer at index 11, so a thirteenth period is needed to see
    // the jump.
    ASSERT_EQ(general.size(), 13u);
    EXPECT_EQ(general[11], "Cancer");
    EXPECT_EQ(general[12], "Aquarius") << "loosed: opposite of Leo";
}

// A position is the index of a line in the general list, counted from 0 with the heading included.
// Position 3 is thus the first period row.
TEST(PeriodsCommand, OpenWritesTheLevel34ListOfThatPosition) {
    const CommandRun run = RunPeriods(WorkedExampleWith({"--open", "3"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    // Three heading lines, 11 level-3 rows and 140 level-4 rows.
    ASSERT_EQ(lines.size(), 3u + 11 + 140);
    EXPECT_EQ(lines[0], "Level 3 - 4 Releasings For:");
    EXPECT_EQ(lines[3], "Ar L3 begins 2/24/2016, 07:33 am");
    // Aries takes 15 units of 5 hours at level 4, so Taurus begins 75 hours after the birth: 3
    // days and 3 hours.
    EXPECT_EQ(lines[5], "     Ta L4 begins 2/27/2016, 10:33 am");
    // Position 2 is the last heading line and 153 is one past the last row, so neither has a
    // period to open.
    EXPECT_EQ(RunPeriods(WorkedExampleWith({"--open", "2"})).out, "");
    EXPECT_EQ(RunPeriods(WorkedExampleWith({"--open", "153"})).out, "");
}

// Dates and times in csv have a fixed form, year first and 24 hours, unlike the text list. The
// last line of an Aries row shows its own end, 5400 days on, and Taurus has an empty peak field.
TEST(PeriodsCommand, CsvGivesOneLinePerPeriod) {
    const CommandRun run = RunPeriods(WorkedExampleWith({"--format", "csv"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_TRUE(lines[0].starts_with(
        "level,sign,date,time,julian_day,angle,peak,loosing,end_date,end_time,julian_day_local,"))
        << lines[0];
    EXPECT_TRUE(
        lines[1].starts_with("1,Ar,2016-02-24,07:33:46,2457442.8151157405,1,moderate,"
                             "false,2030-12-07,07:33:46,2457442.8151157405,,"))
        << lines[1];
    EXPECT_TRUE(
        lines[2].starts_with("2,Ta,2017-05-19,07:33:46,2457892.8151157405,2,,false,"
                             "2018-01-14,07:33:46,"))
        << lines[2];
    const CommandRun opened = RunPeriods(WorkedExampleWith({"--format", "csv", "--open", "3"}));
    const std::string firstLevel4 = TextLines(opened.out).at(2);
    EXPECT_TRUE(
        firstLevel4.starts_with("4,Ar,2016-02-24,07:33:46,2457442.8151157405,1,moderate,"
                                "false,2016-02-27,10:33:46,"))
        << firstLevel4;
}

// The quotes in the name must come out escaped, or the json would break.
TEST(PeriodsCommand, JsonGivesThePeriodsAndTheName) {
    const CommandRun run = RunPeriods({"--date", "2016-2-24", "--time", "7:33:46 AM", "--count",
                                       "1", "--name", "A \"quoted\" name", "--format", "json"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    // Four lines before the periods, the 11 rows of the Aries period, and two closing lines.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "  \"name\": \"A \\\"quoted\\\" name\",");
    // Without a place or zone there is no universal time, so julian_day_ut is null while the local
    // value is filled in.
    EXPECT_EQ(lines[4],
              "    {\"level\": 1, \"sign\": \"Ar\", \"date\": \"2016-02-24\", \"time\": "
              "\"07:33:46\", \"end_date\": \"2030-12-07\", \"end_time\": \"07:33:46\", "
              "\"julian_day_local\": 2457442.8151157405, \"julian_day_ut\": null, \"julianDay\": "
              "2457442.8151157405, \"angle\": 1, \"peak\": \"moderate\", \"loosing\": false},");
    // A count of 0 is allowed for json and gives an empty array, with name and birth still
    // present.
    const CommandRun empty = RunPeriods(WorkedExampleWith({"--count", "0", "--format", "json"}));
    EXPECT_TRUE(empty.out.starts_with("{\n  \"name\": \"Your Name Here\",\n  \"birth\": {"))
        << empty.out;
    EXPECT_TRUE(empty.out.ends_with("\n  \"periods\": []\n}\n")) << empty.out;
}

// Astronomical years have a year 0, so -99 is 100 BC. The value begins with a minus sign and must
// still be read as the value of --date.
TEST(PeriodsCommand, NegativeYearsAreAstronomical) {
    const CommandRun run = RunPeriods(
        {"--date", "-99-2-24", "--time", "7:33", "--count", "1", "--style", "scientific"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(TextLines(run.out).at(3), "Ar major and sub begin -99/2/24");
}

// One failing call with what it must produce; source is only a label for the failure message.
struct FailureCase {
    const char* source;
    std::vector<std::string> args;
    int exitCode;
    std::string err;  // the whole of stderr, or its first line for usage errors
};

// Two kinds of failure are kept apart. A call that is wrongly put together gives kExitUsage and a
// message beginning with "periods: "; a well-formed call with an impossible value gives
// kExitFailure and the message alone. So 2/24/2016 is a usage error here, because --date wants
// year, month and day with hyphens, while 2015-2-29 has the right form but names no real day.
TEST(PeriodsCommand, FailuresGoToStandardErrorWithTheSystemsMessage) {
    const FailureCase cases[] = {
        {"time given twice", WorkedExampleWith({"--time", "x"}), kExitUsage,
         "periods: option --time is given twice"},
        {"bad time",
         {"--date", "2016-2-24", "--time", "7:75"},
         kExitFailure,
         "'7:75' is not a valid time\n"},
        {"bad count", WorkedExampleWith({"--count", "1.5"}), kExitFailure,
         "'1.5' is not a valid integer value\n"},
        {"too many periods", WorkedExampleWith({"--count", "600"}), kExitFailure,
         "'600' exceeds the maximum of 500 general periods\n"},
        {"day outside the month",
         {"--date", "2015-2-29", "--time", "7:33"},
         kExitFailure,
         "This day does not exist in February\n"},
        {"a day the reform left out",
         {"--date", "1582-10-10", "--time", "12:00", "--count", "1"},
         kExitFailure,
         "This day does not exist in October\n"},
        {"date that is not Y-M-D",
         {"--date", "2/24/2016", "--time", "7:33"},
         kExitUsage,
         "periods: --date '2/24/2016' is not YEAR-MONTH-DAY"},
        {"date with a sign inside",
         {"--date", "2016-+2-24", "--time", "7:33"},
         kExitUsage,
         "periods: --date '2016-+2-24' is not YEAR-MONTH-DAY"},
        {"missing date", {"--time", "7:33"}, kExitUsage, "periods: option --date is required"},
        {"unknown style", WorkedExampleWith({"--style", "iso"}), kExitUsage,
         "periods: --style must be american, european or scientific, not 'iso'"},
        {"unknown format", WorkedExampleWith({"--format", "xml"}), kExitUsage,
         "periods: --format must be text, csv, json or ics, not 'xml'"},
        {"position that is no number", WorkedExampleWith({"--open", "top"}), kExitUsage,
         "periods: --open 'top' is not a list position"},
    };
    for (const FailureCase& c : cases) {
        const CommandRun run = RunPeriods(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.source;
        EXPECT_EQ(run.out, "") << c.source;
        // After a usage error more text follows the message, so only its first line is compared;
        // other failures must match to the last newline.
        const std::string err =
            c.exitCode == kExitUsage ? run.err.substr(0, run.err.find('\n')) : run.err;
        EXPECT_EQ(err, c.err) << c.source;
    }
}

TEST(PeriodsCommand, SignOptionsTakeALongOrShortNameInAnyCaseAndNothingElse) {
    const std::string leo = RunPeriods(WorkedExampleWith({"--sign", "Leo"})).out;
    // Proves that --sign changes the listing at all. If it were ignored, the comparisons below
    // would hold without meaning anything.
    ASSERT_NE(leo, RunPeriods(WorkedExampleWith({})).out);
    for (const char* name : {"leo", "LEO", "Le", "lE"}) {
        const CommandRun run = RunPeriods(WorkedExampleWith({"--sign", name}));
        EXPECT_EQ(run.exitCode, kExitOk) << name << run.err;
        EXPECT_EQ(run.out, leo) << name;
    }
    // An abbreviation that is neither the short nor the full name is refused, not matched by its
    // first letters.
    EXPECT_EQ(RunPeriods(WorkedExampleWith({"--fortune-sign", "sco", "--format", "csv"})).exitCode,
              kExitUsage);
    // The output is csv because it carries the angle and peak fields, which depend on the Fortune
    // sign.
    EXPECT_EQ(RunPeriods(WorkedExampleWith({"--fortune-sign", "SC", "--format", "csv"})).out,
              RunPeriods(WorkedExampleWith({"--fortune-sign", "Scorpio", "--format", "csv"})).out);
    for (const char* option : {"--sign", "--fortune-sign"}) {
        const CommandRun run = RunPeriods(WorkedExampleWith({option, "Lion"}));
        EXPECT_EQ(run.exitCode, kExitUsage) << option;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  std::string("periods: ") + option +
                      " 'Lion' is not a sign name; give one of Aries (Ar), Taurus (Ta), Gemini "
                      "(Ge), Cancer (Cn), Leo (Le), Virgo (Vi), Libra (Li), Scorpio (Sc), "
                      "Sagittarius (Sa), Capricorn (Cp), Aquarius (Aq), Pisces (Pi), in any "
                      "letter case");
    }
}

TEST(PeriodsCommand, HelpExplainsEveryOption) {
    const CommandRun run = RunPeriods({"--help"});
    EXPECT_EQ(run.exitCode, kExitOk);
    for (const char* option : {"--date", "--time", "--sign", "--count", "--long-names",
                               "--loose-bond-major", "--style", "--name", "--open", "--format"}) {
        EXPECT_NE(run.out.find(std::string("  ") + option), std::string::npos) << option;
    }
    // The usage block at the top names every option the list below describes.
    const std::string usage = run.out.substr(0, run.out.find("\n\n"));
    // Walks through the described options by their line starts: a newline, two spaces and two
    // hyphens.
    for (std::size_t at = run.out.find("\n  --"); at != std::string::npos;
         at = run.out.find("\n  --", at + 1)) {
        // Skips the newline and the two spaces, so the name starts at its first hyphen and ends
        // before a space, comma or newline.
        const std::size_t start = at + 3;
        const std::string option =
            run.out.substr(start, run.out.find_first_of(" ,\n", start) - start);
        bool named = option == "--help";
        // A plain find is not enough, since a longer option may begin with the same letters. The
        // search goes on until a match is followed by a character that ends a name.
        for (std::size_t found = usage.find(option); !named && found != std::string::npos;
             found = usage.find(option, found + 1)) {
            // A match at the very end of the block has no next character, so it is treated as if a
            // newline followed.
            const char after =
                found + option.size() < usage.size() ? usage[found + option.size()] : '\n';
            named = after == ' ' || after == ']' || after == '\n' || after == '|';
        }
        EXPECT_TRUE(named) << option << " is missing from the usage block";
    }
}

}  // namespace
}  // namespace kalvero::cli
