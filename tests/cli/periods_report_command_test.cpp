// kalvero-cli periods: the periods in force at a moment, peaks from Fortune, the levels of a
// report, calendar files and the output file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "rtl/format_settings.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using namespace std::chrono;

using kalvero::testing::CommandRun;

// Adds the given options after the example's date and time. The third argument is a fixed moment
// in place of the current one, so two runs with the same options can be compared byte for byte.
CommandRun RunPeriods(std::vector<std::string> more) {
    const kalvero::testing::SharedSettingsGuard settings;
    std::vector<std::string> args = {"--date", "2016-2-24", "--time", "7:33:46 AM"};
    args.insert(args.end(), more.begin(), more.end());
    return kalvero::testing::CaptureCommand([&](CommandStreams streams) {
        return RunPeriodsCommand(args, streams, sys_days{2026y / 12 / 14} + 16h);
    });
}

// Each level divides the one above: a unit is 360 days, 30 days, 2.5 days and 5 hours. Level-3
// Gemini starts after Aries and Taurus, 23 units or 57.5 days from the birth. Within it a full
// round of signs takes 211 units of 5 hours, to 4 June 18:33; then the order jumps to the opposite
// sign, which is why Sagittarius is in force on 5 June.
TEST(PeriodsAtCommand, TextGivesTheFourPeriodsInForce) {
    const CommandRun run = RunPeriods({"--at", "2016-06-05T00:00", "--long-names"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out,
              "Level 1: Aries, 2016-02-24 07:33 to 2030-12-07 07:33\n"
              "Level 2: Aries, 2016-02-24 07:33 to 2017-05-19 07:33\n"
              "Level 3: Gemini, 2016-04-21 19:33 to 2016-06-10 19:33\n"
              "Level 4: Sagittarius, 2016-06-04 18:33 to 2016-06-07 06:33\n");
}

TEST(PeriodsAtCommand, JsonGivesTheMomentThePeriodsAndTheNextChange) {
    // Inside the Aquarius sub-period that the Taurus general period cuts off.
    const CommandRun run = RunPeriods({"--at", "2030-06-01T12:00", "--format", "json"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    // Cuts the output before the level-3 row, so the first two levels are compared exactly. If
    // that row were absent, the whole output would be kept and the comparison would fail.
    EXPECT_EQ(run.out.substr(0, run.out.find("\n    {\"level\": 3")),
              "{\n  \"at\": \"2030-06-01 12:00\",\n  \"active\": [\n"
              "    {\"level\": 1, \"sign\": \"Ar\", \"begins\": \"2016-02-24 07:33\", "
              "\"ends\": \"2030-12-07 07:33\"},\n"
              "    {\"level\": 2, \"sign\": \"Aq\", \"begins\": \"2030-01-11 07:33\", "
              "\"ends\": \"2030-12-07 07:33\"},");
    // Only the presence of the next change after the list is checked, not its moment.
    EXPECT_NE(run.out.find("\n  ],\n  \"next_change\": \""), std::string::npos);
}

// Covers moments outside the listing, options that exclude each other and reports with nothing in
// them. A moment given as a date alone means midnight. The listing ends on 2224-02-14 because one
// round of the twelve signs takes 211 years of 360 days, or 75960 days from the birth. Asking for
// a moment beyond that is a failure, not a usage error, since the call itself is well formed.
TEST(PeriodsAtCommand, MomentsOutsideTheListingOrUnreadableAreRefused) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {"before the birth",
         {"--at", "2016-02-24T07:32"},
         kExitFailure,
         "2016-02-24 07:32 is before the birth, 2016-02-24 07:33\n"},
        {"after the last period",
         {"--at", "2300-1-1"},
         kExitFailure,
         "2300-01-01 00:00 is after the last listed period, which ends 2224-02-14 07:33\n"},
        {"no periods",
         {"--at", "2020-1-1", "--count", "0"},
         kExitFailure,
         "No periods are listed\n"},
        {"a day that does not exist",
         {"--at", "2021-2-29"},
         kExitFailure,
         "This day does not exist in February\n"},
        {"not a moment",
         {"--at", "tomorrow"},
         kExitUsage,
         "periods: --at 'tomorrow' is not a moment: write Y-M-D or Y-M-DTHH:MM"},
        {"with --open",
         {"--at", "2020-1-1", "--open", "3"},
         kExitUsage,
         "periods: --at and --open cannot be given together"},
        {"as csv",
         {"--at", "2020-1-1", "--format", "csv"},
         kExitUsage,
         "periods: --at writes text or json"},
        {"unknown Fortune sign",
         {"--fortune-sign", "Ophiuchus"},
         kExitUsage,
         "periods: --fortune-sign 'Ophiuchus' is not a sign name; give one of Aries (Ar), Taurus "
         "(Ta), Gemini (Ge), Cancer (Cn), Leo (Le), Virgo (Vi), Libra (Li), Scorpio (Sc), "
         "Sagittarius (Sa), Capricorn (Cp), Aquarius (Aq), Pisces (Pi), in any letter case"},
        {"unknown levels",
         {"--format", "csv", "--levels", "1-3"},
         kExitUsage,
         "periods: --levels must be 1-2 or 1-4, not '1-3'"},
        {"levels for text",
         {"--levels", "1-4"},
         kExitUsage,
         "periods: --levels applies to the whole listing as csv, json or ics"},
        {"a calendar of every level at once",
         {"--format", "ics", "--levels", "1-4"},
         kExitUsage,
         "periods: --format ics --levels 1-4 covers a span: give --from and --to, or --open "
         "POSITION for the level-3 and level-4 periods of one row"},
        {"a span without its end",
         {"--format", "ics", "--from", "2016-6-1"},
         kExitUsage,
         "periods: --from and --to go together"},
        {"a span that ends before it begins",
         {"--format", "csv", "--from", "2016-6-1", "--to", "2016-5-1"},
         kExitUsage,
         "periods: --to must be later than --from"},
        {"a span that is no moment",
         {"--format", "csv", "--from", "2016-6-1", "--to", "June"},
         kExitUsage,
         "periods: --to 'June' is not a moment: write Y-M-D or Y-M-DTHH:MM"},
        {"a span of the text list",
         {"--from", "2016-6-1", "--to", "2016-7-1"},
         kExitUsage,
         "periods: --from and --to apply to the whole listing as csv, json or ics"},
        {"a calendar of a header row",
         {"--format", "ics", "--open", "2"},
         kExitFailure,
         "There are no periods to report at the chosen levels\n"},
        {"empty calendar",
         {"--format", "ics", "--count", "0"},
         kExitFailure,
         "There are no periods to report: list at least one general period\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = RunPeriods(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // No row may print anything before it is refused, even when the fault shows only once the
        // periods are known.
        EXPECT_EQ(run.out, "");
        // Usage errors are followed by more text, so just their first line counts; the other
        // messages are compared whole.
        const std::string err =
            c.exitCode == kExitUsage ? run.err.substr(0, run.err.find('\n')) : run.err;
        EXPECT_EQ(err, c.err);
    }
}

// The Fortune sign changes only where the count of the angle starts; the signs and dates of the
// rows stay as in the worked example.
TEST(PeriodsReportCommand, FortuneSignMovesThePeaks) {
    const CommandRun run = RunPeriods({"--format", "csv", "--count", "1", "--fortune-sign", "ge"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    // Counted from Gemini: Aries is the 11th sign, Gemini itself the 1st (a moderate peak).
    EXPECT_NE(run.out.find("\n1,Ar,2016-02-24,07:33:46,2457442.8151157405,11,,false,"),
              std::string::npos);
    // The newline before the level number ties the match to the start of a row, so the text cannot
    // be found in the middle of another one.
    const std::size_t gemini = run.out.find("\n2,Ge,2018-01-14,07:33:46,");
    ASSERT_NE(gemini, std::string::npos);
    EXPECT_NE(run.out.find(",1,moderate,false,", gemini), std::string::npos);
    // The search above could run on into a later row. Both positions must meet the same line end,
    // which proves that the peak belongs to the Gemini row.
    EXPECT_EQ(run.out.find("\n", gemini + 1),
              run.out.find("\n", run.out.find(",1,moderate", gemini)));
}

// The fields of the first period of a one-period csv listing from the birth chart of
// 14 June 1946, 10:54 at New York, which has Fortune in Aquarius and Spirit in Pisces.
std::vector<std::string> FirstChartPeriod(std::vector<std::string> more) {
    // Latitude, longitude and zone are what allow the chart, and with it the lots, to be worked
    // out. No sign is given, so the starting sign comes from the --lot a test adds.
    std::vector<std::string> args = {
        "--date",  "1946-6-14",   "--time",   "10:54:00 AM", "--latitude",
        "40.7",    "--longitude", "-73.83",   "--zone",      "America/New_York",
        "--count", "1",           "--format", "csv"};
    args.insert(args.end(), more.begin(), more.end());
    const kalvero::testing::SharedSettingsGuard settings;
    std::ostringstream out;
    std::ostringstream err;
    // An EXPECT is used because ASSERT can only return from a void function. After a failed run
    // the fields are empty and the tests' own comparisons fail too.
    EXPECT_EQ(RunPeriodsCommand(args, {out, err}, sys_days{2026y / 12 / 14}), kExitOk) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);  // the header
    std::getline(lines, line);
    std::vector<std::string> fields;
    std::istringstream row(line);
    // Splits at plain commas without regard to quotes, which is enough for the leading fields read
    // here. Empty fields between commas are kept, so an absent peak does not shift the indexes.
    for (std::string field; std::getline(row, field, ',');) {
        fields.push_back(field);
    }
    // Keeps level, sign, date, time, julian_day, angle, peak and loosing. A shorter row is filled
    // up with empty texts, so the indexes the tests use stay in range.
    fields.resize(8);
    return fields;
}

// A listing from Spirit counts its peaks from the chart's Fortune unless told otherwise.
TEST(PeriodsReportCommand, PeaksCountFromTheChartsFortuneWhenAPlaceIsGiven) {
    const std::vector<std::string> fortune = FirstChartPeriod({"--lot", "fortune"});
    EXPECT_EQ(fortune[1], "Aq");
    EXPECT_EQ(fortune[5], "1");
    EXPECT_EQ(fortune[6], "moderate");
    // The listing starts in Pisces, the second sign counted from Fortune in Aquarius, so its angle
    // is 2 and it has no peak.
    const std::vector<std::string> spirit = FirstChartPeriod({"--lot", "spirit"});
    EXPECT_EQ(spirit[1], "Pi");
    EXPECT_EQ(spirit[5], "2");
    EXPECT_EQ(spirit[6], "");
    // A sign given by hand wins over the chart: counted from Leo as 1, Pisces is the 8th sign.
    const std::vector<std::string> told =
        FirstChartPeriod({"--lot", "spirit", "--fortune-sign", "Leo"});
    EXPECT_EQ(told[5], "8");
}

TEST(PeriodsReportCommand, AllLevelsOpenEveryRow) {
    const CommandRun upToSub = RunPeriods({"--format", "json", "--count", "1"});
    const CommandRun all = RunPeriods({"--format", "json", "--count", "1", "--levels", "1-4"});
    ASSERT_EQ(all.exitCode, kExitOk) << all.err;
    // A level-4 row whose end is 75 hours after the birth, which shows that the report goes all
    // the way down.
    EXPECT_NE(all.out.find("{\"level\": 4, \"sign\": \"Ar\", \"date\": \"2016-02-24\", "
                           "\"time\": \"07:33:46\", \"end_date\": \"2016-02-27\", "
                           "\"end_time\": \"10:33:46\""),
              std::string::npos);
    // A rough lower bound that proves many rows were opened, not just the first, without fixing
    // their number.
    EXPECT_GT(all.out.size(), 10 * upToSub.out.size());
}

// Moves on by one character after each match, so matches that overlap are counted as well.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(PeriodsReportCommand, CalendarOfLevels3And4CoversOneSubPeriodOrAChosenSpan) {
    // --open: one event for each row of that row's level 3-4 list.
    const CommandRun opened = RunPeriods({"--format", "ics", "--open", "3"});
    ASSERT_EQ(opened.exitCode, kExitOk) << opened.err;
    const CommandRun rows = RunPeriods({"--open", "3"});
    // The text list has three heading lines, and each of its other lines must have become one
    // event.
    EXPECT_EQ(Count(opened.out, "BEGIN:VEVENT"), Count(rows.out, "\n") - 3);
    // Opening a row must not bring along the level-1 and level-2 periods that contain it.
    EXPECT_EQ(Count(opened.out, "L1 begins") + Count(opened.out, "L2 begins"), 0u);

    // A week of all four levels: the periods in force during it, as the lists show them: Aries
    // L1 and L2, Gemini L3 (4/21 to 6/10), and the level-4 rows "Ar L4 begins 5/30/2016,
    // 11:33 pm", Ta 6/3, Sa 6/4 and Cp 6/7 (the next begins 6/10).
    const CommandRun week = RunPeriods(
        {"--format", "ics", "--levels", "1-4", "--from", "2016-06-01", "--to", "2016-06-08"});
    ASSERT_EQ(week.exitCode, kExitOk) << week.err;
    EXPECT_EQ(Count(week.out, "SUMMARY:Aries L1 begins"), 1u);
    EXPECT_EQ(Count(week.out, "SUMMARY:Aries L2 begins"), 1u);
    EXPECT_EQ(Count(week.out, "SUMMARY:Gemini L3 begins"), 1u);
    for (const char* level4 : {"Aries", "Taurus", "Sagittarius", "Capricorn"}) {
        EXPECT_EQ(Count(week.out, std::string("SUMMARY:") + level4 + " L4 begins"), 1u) << level4;
    }
    // One event each for levels 1 to 3 and four for level 4. The total rules out events for
    // periods that end before the span or begin after it.
    EXPECT_EQ(Count(week.out, "BEGIN:VEVENT"), 7u);
}

// Gives each test its own new folder and removes it with all its contents afterwards, so files
// from an earlier run cannot influence the result.
class PeriodsOutputFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a pointer to a literal. The folder name is taken from it only after the call has
        // succeeded.
        char pattern[] = "/tmp/kalvero-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Binary mode keeps the bytes as written, which matters for the \r\n line ends of a calendar.
    // A file that cannot be opened reads as empty text.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    std::filesystem::path folder_;
};

TEST_F(PeriodsOutputFile, WritesTheOutputToTheFileOrSaysWhyNot) {
    const std::filesystem::path file = folder_ / "periods.ics";
    const CommandRun written =
        RunPeriods({"--format", "ics", "--count", "1", "--output", file.string()});
    ASSERT_EQ(written.exitCode, kExitOk) << written.err;
    // With --output the result goes to the file alone, not to standard output as well.
    EXPECT_EQ(written.out, "");
    const std::string calendar = Read(file);
    EXPECT_EQ(calendar.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    // The file must hold exactly the bytes that standard output gets without --output. The fixed
    // moment in RunPeriods makes the two runs comparable.
    EXPECT_EQ(calendar, RunPeriods({"--format", "ics", "--count", "1"}).out);

    // Aims a report without periods at the file just written. The run must fail, and the earlier
    // calendar must survive it unchanged, so the target may not be emptied before there is
    // something to write.
    const CommandRun empty =
        RunPeriods({"--format", "csv", "--count", "0", "--output", file.string()});
    EXPECT_EQ(empty.exitCode, kExitFailure);
    EXPECT_EQ(Read(file), calendar);

    // The parent folder is absent, and the command is expected to report it by name rather than
    // create it.
    const std::filesystem::path nowhere = folder_ / "missing" / "p.csv";
    const CommandRun missing = RunPeriods({"--format", "csv", "--output", nowhere.string()});
    EXPECT_EQ(missing.exitCode, kExitFailure);
    EXPECT_EQ(missing.err, "Cannot write '" + nowhere.string() + "': the folder '" +
                               nowhere.parent_path().string() + "' does not exist\n");
}

TEST(PeriodsReportCommand, HelpGivesTheRulesAndTheNewOptions) {
    // RunPeriods is bypassed so that --help stands alone, without a date and time before it; the
    // guard it would have supplied is therefore set up here.
    const kalvero::testing::SharedSettingsGuard settings;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunPeriodsCommand({"--help"}, {out, err}), kExitOk);
    // The two leading spaces find an option in the described list, and the newline before the
    // rules requires them to begin a line of their own.
    for (const char* text : {"  --at", "  --fortune-sign", "  --levels", "  --output", "ics",
                             "\nRules: 360-day year; Capricorn 27 years;"}) {
        EXPECT_NE(out.str().find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace kalvero::cli
