/*
 * Checks the timelords command mostly by setting it against its neighbours: its releasing periods
 * must match those of the periods command, its lot signs those of the chart command, and its
 * calendar export its own list of coming changes. Small helpers run a command in-process and
 * return its output, and others combine option lists or pick lines and values out of the text. Two
 * births, one by day and one by night, serve nearly all tests, because the lots and the firdaria
 * depend on that difference. A fixture at the end adds a temporary database to show that a saved
 * birth gives the same result as one typed out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../store/temp_folder.h"
#include "cli/births_command.h"
#include "cli/commands.h"
#include "store/utc_clock.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using kalvero::testing::CommandRun;
using kalvero::testing::TextLines;

// 2 January 2026, 03:04:05 UTC: the calendar file's stamp.
constexpr std::chrono::sys_seconds kStamp{std::chrono::seconds{1767323045}};

// The stamp is passed in as a fixed moment, which is what allows two calendar exports to be
// compared byte for byte.
CommandRun TimeLords(const std::vector<std::string>& args) {
    // Held by name so that it covers the run and ends when this helper returns. A test that calls
    // several commands therefore gets a fresh guard for each one.
    const kalvero::testing::SharedSettingsGuard settings;
    return kalvero::testing::CaptureCommand(
        [&](CommandStreams streams) { return RunTimeLordsCommand(args, streams, kStamp); });
}

CommandRun Periods(const std::vector<std::string>& args) {
    const kalvero::testing::SharedSettingsGuard settings;
    return kalvero::testing::CaptureCommand(
        [&](CommandStreams streams) { return RunPeriodsCommand(args, streams); });
}

CommandRun Chart(const std::vector<std::string>& args) {
    return kalvero::testing::CaptureCommand(
        [&](CommandStreams streams) { return RunChartCommand(args, streams); });
}

// A day birth in Queens and a night birth in Paris.
const std::vector<std::string> kDay = {"--date",      "1946-6-14", "--time", "10:54",
                                       "--latitude",  "40.7",      "--zone", "America/New_York",
                                       "--longitude", "-73.83"};
const std::vector<std::string> kNight = {"--date",      "1980-11-3", "--time", "23:40",
                                         "--latitude",  "48.85",     "--zone", "Europe/Paris",
                                         "--longitude", "2.35"};

// Takes the base by value and returns the extended copy, so the shared birth lists stay unchanged
// and calls can be nested.
std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Counts matches that don't overlap, as the search resumes after the end of each one. The part
// must not be empty: the position would then never advance and the loop would not end.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The value of "key: value" in the chart's text.
std::string ChartValue(const std::string& text, const std::string& key) {
    for (const std::string& line : TextLines(text)) {
        // Looking for the key at position 0 accepts it only at the start of a line, so a longer
        // key that merely ends in the same words isn't taken.
        if (line.rfind(key + ": ", 0) == 0) {
            return line.substr(key.size() + 2);
        }
    }
    // Returned in place of an empty string so that a failed comparison shows which key was absent.
    return "(missing " + key + ")";
}

TEST(TimeLordsCommand, TextShowsEveryKindOfTimeLordAndTheNextChanges) {
    const CommandRun run = TimeLords(With(kDay, {"--at", "2000-01-01", "--next", "7"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    // One title, two lots of a heading and four levels, three lines each for the profection and
    // the firdaria, the heading of the changes and the seven asked for: 25 lines. The fixed
    // indexes below follow from this, so it has to hold before they are read.
    ASSERT_EQ(lines.size(), 1 + 2 * 5 + 3 + 3 + 1 + 7U) << run.out;
    EXPECT_EQ(lines[0], "Time lords at 2000-01-01 00:00 (age 53)");
    const std::string chart = Chart(kDay).out;
    // The sign isn't written into the test but taken from the chart command, so both commands have
    // to place the lot alike.
    EXPECT_EQ(lines[1], "Releasing from Fortune (" + ChartValue(chart, "fortune_sign") + ")");
    EXPECT_EQ(lines[6], "Releasing from Spirit (" + ChartValue(chart, "spirit_sign") + ")");
    EXPECT_EQ(lines[11].rfind("Profection from the Ascendant (", 0), 0U);
    // Age 53 by day: Jupiter's period began at 51 (after the Sun's 10, Venus' 8, Mercury's 13,
    // the Moon's 9 and Saturn's 11 years) and runs 12 years; its sub-periods last 12/7 years
    // each, the second being Mars'.
    EXPECT_EQ(lines[14], "Firdaria");
    EXPECT_EQ(lines[15], "  Period: Jupiter, 1997-06-14 10:54 to 2009-06-14 10:54");
    // Twelve sevenths of a year are about 20 and a half months, which leads from June 1997 to
    // March 1999. The day is left open.
    EXPECT_EQ(lines[16].rfind("  Sub-period: Mars, 1999-03-", 0), 0U) << lines[16];
    EXPECT_EQ(lines[17], "Next changes");
}

TEST(TimeLordsCommand, YearsFromTheSolarReturn) {
    // 2000-06-14: the Sun returns to its place of 14 June 1946 near the birthday.
    const CommandRun birthday = TimeLords(With(kDay, {"--at", "2000-09-01", "--next", "0"}));
    const CommandRun solar = TimeLords(
        With(kDay, {"--at", "2000-09-01", "--next", "0", "--life-years", "solar-return"}));
    ASSERT_EQ(solar.exitCode, kExitOk) << solar.err;
    const std::string birthdayYear = TextLines(birthday.out).at(12);
    const std::string solarYear = TextLines(solar.out).at(12);
    EXPECT_EQ(birthdayYear.rfind("  Year: ", 0), 0U);
    EXPECT_NE(birthdayYear.find(", 2000-06-14 10:54 to 2001-06-14 10:54"), std::string::npos);
    EXPECT_NE(solarYear, birthdayYear);
    // Accepts any start from the 10th to the 19th of June. The exact moment comes from the Sun's
    // position, so all that is required is that it lies near the birthday and, by the check
    // before, isn't identical to it.
    EXPECT_NE(solarYear.find(", 2000-06-1"), std::string::npos) << solarYear;
    const CommandRun lunar = TimeLords(With(kDay, {"--at", "2000-09-01", "--life-years", "lunar"}));
    EXPECT_EQ(lunar.exitCode, kExitFailure);
    EXPECT_EQ(lunar.err,
              "'lunar' is not a choice of life-years; the choices are birthday, "
              "solar-return\n");
}

// The "Level N: ..." lines of a text, without their indent and peak marks.
std::vector<std::string> LevelLines(const std::string& text) {
    std::vector<std::string> levels;
    for (std::string line : TextLines(text)) {
        // Lines are taken by value because they are trimmed here. On a blank line the search gives
        // npos, and erasing that many characters simply leaves it empty.
        line.erase(0, line.find_first_not_of(' '));
        if (line.rfind("Level ", 0) == 0) {
            // Cuts at the first " (", which drops a mark such as "(major peak)" and keeps the sign
            // and the dates. Without a mark the search gives npos and the whole line stays.
            levels.push_back(line.substr(0, line.find(" (")));
        }
    }
    return levels;
}

TEST(TimeLordsCommand, TheReleasingFollowsTheRulesAsThePeriodsCommandDoes) {
    // The empty list stands for the default rules. Eros is released for the night birth below
    // because --night-lots and --eros-necessity concern how lots are computed, while --year and
    // --loosing concern the periods that follow.
    const std::vector<std::vector<std::string>> ruleOptions = {
        {},
        {"--year", "365.25"},
        {"--loosing", "never"},
        {"--night-lots", "day"},
        {"--eros-necessity", "valens"},
    };
    for (const std::vector<std::string>& rules : ruleOptions) {
        const std::vector<std::string> at = {"--at", "2024-05-01", "--lots", "eros"};
        const CommandRun lords = TimeLords(With(With(kNight, at), With(rules, {"--next", "0"})));
        ASSERT_EQ(lords.exitCode, kExitOk) << lords.err;
        // Long names are needed for the comparison, as the timelords text writes signs in full.
        const CommandRun periods = Periods(With(With(kNight, at), With(rules, {"--long-names"})));
        ASSERT_EQ(periods.exitCode, kExitOk) << periods.err;
        const std::vector<std::string> levels = LevelLines(lords.out);
        // Without this, two outputs that held no level lines at all would count as equal.
        EXPECT_EQ(levels.size(), 4U);
        EXPECT_EQ(levels, LevelLines(periods.out)) << (rules.empty() ? "default" : rules[0]);
    }
    // Eros in Taurus, Fortune in Virgo: Gemini is the 10th sign from Fortune, the 2nd from Eros.
    const std::vector<std::string> at = {"--at", "2024-05-01", "--lots", "eros", "--next", "0"};
    // Index 3 follows the title, the lot's heading and level 1. Gemini's 20 months of 30 days are
    // 600 days, which is the distance from 2024-02-16 to 2025-10-08.
    const std::string fromFortune = TextLines(TimeLords(With(kNight, at)).out).at(3);
    EXPECT_EQ(fromFortune, "  Level 2: Gemini, 2024-02-16 23:40 to 2025-10-08 23:40 (major peak)");
    // The dates stay the same and just the mark goes, so the choice of where peaks are counted
    // from doesn't touch the periods themselves.
    const std::string fromLot =
        TextLines(TimeLords(With(kNight, With(at, {"--peaks-from", "lot"}))).out).at(3);
    EXPECT_EQ(fromLot, "  Level 2: Gemini, 2024-02-16 23:40 to 2025-10-08 23:40");
}

TEST(TimeLordsCommand, JsonHasOneBlockPerLotAndTheChanges) {
    const CommandRun run = TimeLords(
        With(kNight, {"--at", "2024-05-01T12:00", "--lots", "fortune,spirit,eros,exaltation",
                      "--next", "25", "--format", "json", "--firdaria", "nodes-after-mars"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    // The opening brace is part of the text searched for, so this counts objects that begin with a
    // lot and not other places where one might be named.
    EXPECT_EQ(Count(run.out, "{\"lot\": "), 4U);
    EXPECT_NE(run.out.find("{\"lot\": \"exaltation\""), std::string::npos);
    // Four lots with four levels each.
    EXPECT_EQ(Count(run.out, "{\"level\": "), 16U);
    EXPECT_EQ(Count(run.out, "{\"when\": "), 25U);
    // Age 43 by night with the nodes after Mars: the South Node's period, without sub-periods.
    EXPECT_NE(run.out.find("\"age\": 43"), std::string::npos);
    // By night the order is Moon 9, Saturn 11, Jupiter 12 and Mars 7 years, 39 in all. The North
    // Node's 3 years then last until 42 and the South Node's 2 until 44, which takes in age 43.
    EXPECT_NE(run.out.find("\"firdaria\": {\"period\": {\"lord\": \"South Node\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"sub_period\": null"), std::string::npos);
}

TEST(TimeLordsCommand, EachLotStartsWhereThePeriodsCommandStartsIt) {
    // Fortune and Spirit are missing from this list because the first test already checks their
    // signs against the chart.
    for (const std::string lot :
         {"eros", "necessity", "courage", "victory", "nemesis", "basis", "exaltation"}) {
        const CommandRun lords =
            TimeLords(With(kNight, {"--at", "1990-01-01", "--lots", lot, "--next", "0"}));
        ASSERT_EQ(lords.exitCode, kExitOk) << lords.err;
        const CommandRun listing =
            Periods(With(kNight, {"--lot", lot, "--long-names", "--count", "1"}));
        ASSERT_EQ(listing.exitCode, kExitOk) << listing.err;
        const std::string firstSign =
            TextLines(listing.out).at(3).substr(0, TextLines(listing.out).at(3).find(' '));
        // The brackets and the line end tie the sign to the end of a heading, so the same name in
        // a level line, where a comma follows it, isn't enough.
        EXPECT_NE(lords.out.find(" (" + firstSign + ")\n"), std::string::npos)
            << lot << ": " << lords.out;
    }
}

TEST(TimeLordsCommand, RefusesBadInputWithAClearMessage) {
    struct Refusal {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Each of these is well formed but cannot be carried out. The third row shows that lot names
    // are compared without regard to case, and the fourth is one minute before the birth, the
    // closest possible miss at this precision.
    const std::vector<Refusal> refusals = {
        {{"--at", "2000-1-1", "--lots", "fortune,love"},
         kExitFailure,
         "Unknown lot 'love': the lots are fortune, spirit, eros, necessity, courage, victory, "
         "nemesis, basis, exaltation\n"},
        {{"--at", "2000-1-1", "--lots", ""}, kExitFailure, "Choose at least one lot to release\n"},
        {{"--at", "2000-1-1", "--lots", "eros,EROS"},
         kExitFailure,
         "The Lot of Eros is chosen twice\n"},
        {{"--at", "1946-6-14T10:53"},
         kExitFailure,
         "1946-06-14 10:53 is before the birth, 1946-06-14 10:54\n"},
        {{"--at", "10000-1-1"}, kExitFailure, "Years after 9999 are not supported\n"},
        {{"--format", "ics", "--from", "2000-1-2", "--to", "2000-1-1"},
         kExitFailure,
         "--to must be later than --from\n"},
        {{"--at", "2000-1-1", "--firdaria", "bonatti"},
         kExitFailure,
         "'bonatti' is not a choice of firdaria; the choices are nodes-last, nodes-after-mars\n"},
    };
    for (const Refusal& refusal : refusals) {
        const CommandRun run = TimeLords(With(kDay, refusal.args));
        EXPECT_EQ(run.exitCode, refusal.exitCode) << refusal.message;
        EXPECT_EQ(run.err, refusal.message);
        EXPECT_EQ(run.out, "");
    }
    // These calls are wrong in form, including options that don't go together: a calendar takes a
    // span and not --at, and a single moment takes no --from. The first list spells out its type
    // because the loop has to deduce one element type for the whole braced list.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--at", "2000-13-1x"},
                                                  {"--at", "2000-1-1", "--next", "-1"},
                                                  {"--at", "2000-1-1", "--format", "xml"},
                                                  {"--at", "2000-1-1", "--profect-from", "moon"},
                                                  {"--format", "ics", "--at", "2000-1-1"},
                                                  {"--at", "2000-1-1", "--from", "2000-1-1"}}) {
        const CommandRun run = TimeLords(With(kDay, wrong));
        EXPECT_EQ(run.exitCode, kExitUsage) << wrong[1];
        EXPECT_EQ(run.err.rfind("timelords: ", 0), 0U) << run.err;
    }
    // A date and time alone are not enough here: without a place and zone the call is a usage
    // error, whereas the periods command can list from just a date and time.
    EXPECT_EQ(TimeLords({"--at", "2000-1-1", "--date", "1946-6-14", "--time", "10:54"}).exitCode,
              kExitUsage);
}

TEST(TimeLordsCommand, CalendarHoldsTheChangesOfTheSpan) {
    const CommandRun run =
        TimeLords(With(kDay, {"--format", "ics", "--from", "2000-01-01", "--to", "2000-03-01"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    // Lines end in a carriage return and a line feed, as the iCalendar format requires, so the
    // start is compared as raw text and not line by line.
    EXPECT_EQ(run.out.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kalvero//Kalvero time "
                            "lords//EN\r\n",
                            0),
              0U);
    // As many events as the changes that the stack lists from the first moment on.
    const CommandRun listed = TimeLords(With(kDay, {"--at", "2000-01-01", "--next", "1000"}));
    std::size_t inSpan = 0;
    for (const std::string& line : TextLines(listed.out)) {
        // The two prefixes stand for January and February, which is the whole span up to 1 March.
        // The two leading spaces are the indent of a change line and keep out headings and other
        // rows.
        if (line.rfind("  2000-01-", 0) == 0 || line.rfind("  2000-02-", 0) == 0) {
            ++inSpan;
        }
    }
    // Makes the comparison of counts meaningful, since a changed text layout could otherwise leave
    // zero on both sides.
    EXPECT_GT(inSpan, 10U);
    EXPECT_EQ(Count(run.out, "BEGIN:VEVENT"), inSpan);
    // Every event carries the stamp that was handed in, so there must be as many stamps as events.
    EXPECT_EQ(Count(run.out, "DTSTAMP:20260102T030405Z"), inSpan);
    EXPECT_NE(run.out.find("SUMMARY:Profection month: "), std::string::npos);
    // Exporting again gives the same file.
    EXPECT_EQ(
        TimeLords(With(kDay, {"--format", "ics", "--from", "2000-01-01", "--to", "2000-03-01"}))
            .out,
        run.out);
}

TEST(TimeLordsCommand, PeriodsAtAMomentForSeveralLots) {
    const std::vector<std::string> at = {"--at", "2000-01-01", "--long-names", "--count", "20"};
    const CommandRun text = Periods(With(With(kDay, at), {"--lots", "fortune,spirit,eros"}));
    ASSERT_EQ(text.exitCode, kExitOk) << text.err;
    const std::vector<std::string> lines = TextLines(text.out);
    // Three lots with one heading and four levels each, which puts the headings at 0, 5 and 10.
    ASSERT_EQ(lines.size(), 15U) << text.out;
    EXPECT_EQ(lines[0].rfind("Fortune (", 0), 0U);
    EXPECT_EQ(lines[5].rfind("Spirit (", 0), 0U);
    EXPECT_EQ(lines[10].rfind("Eros (", 0), 0U);
    // Each lot's block is what --lot gives alone.
    const CommandRun eros = Periods(With(With(kDay, at), {"--lot", "eros"}));
    ASSERT_EQ(eros.exitCode, kExitOk) << eros.err;
    // Skips the heading at 10. With --lot alone the output is just the four level lines, and the
    // last block must match them exactly.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), TextLines(eros.out));

    const CommandRun json =
        Periods(With(With(kDay, at), {"--lots", "fortune,spirit,eros", "--format", "json"}));
    ASSERT_EQ(json.exitCode, kExitOk) << json.err;
    // Three lots, four levels in each of them, and one coming change per lot.
    EXPECT_EQ(Count(json.out, "{\"lot\": "), 3U);
    EXPECT_EQ(Count(json.out, "{\"level\": "), 12U);
    EXPECT_EQ(Count(json.out, "\"next_change\": "), 3U);

    const CommandRun unknown = Periods(With(With(kDay, at), {"--lots", "fortune,amor"}));
    EXPECT_EQ(unknown.exitCode, kExitFailure);
    // An empty list is refused and doesn't fall back to a default lot.
    const CommandRun empty = Periods(With(With(kDay, at), {"--lots", ""}));
    EXPECT_EQ(empty.exitCode, kExitFailure);
    EXPECT_EQ(empty.err, "Choose at least one lot to release\n");
}

class SavedBirthTimeLords : public ::testing::Test {
  protected:
    // The folder has to be declared before db_, because members are initialised in that order and
    // the path is taken from it.
    store::TempFolder folder_;
    store::ManualUtcClock clock_{1767323045006, 1000};
    const std::string db_ = folder_.File("births.sqlite");

    CommandRun Births(std::vector<std::string> args) {
        args.insert(args.end(), {"--db", db_});
        return kalvero::testing::CaptureCommand([&](CommandStreams streams) {
            return RunBirthsCommand(args, streams, {clock_, std::nullopt});
        });
    }
};

// Shows that a lot stored with a birth is used by both commands when no lot is typed.
TEST_F(SavedBirthTimeLords, ASavedBirthKeepsItsLot) {
    const CommandRun added =
        Births({"add", "--name", "N", "--date", "1980-11-3", "--time", "23:40", "--latitude",
                "48.85", "--longitude", "2.35", "--zone", "Europe/Paris", "--lot", "nemesis"});
    ASSERT_EQ(added.exitCode, kExitOk) << added.err;
    EXPECT_NE(Births({"show", "1"}).out.find("start from: the Lot of Nemesis\n"),
              std::string::npos);
    // The birth was the first one saved in a new database, so it has the number 1.
    const CommandRun lords = TimeLords({"--birth", "1", "--db", db_, "--at", "2000-01-01"});
    ASSERT_EQ(lords.exitCode, kExitOk) << lords.err;
    const CommandRun fresh =
        TimeLords(With(kNight, {"--at", "2000-01-01", "--lots", "fortune,spirit,nemesis"}));
    // The stored lot is added to the usual Fortune and Spirit and doesn't replace them. Whole
    // outputs are compared, so the saved birth must also lead to the same dates, profection and
    // firdaria as the typed one.
    EXPECT_EQ(lords.out, fresh.out);
    // The listing of the saved birth starts from Nemesis too.
    const CommandRun saved = Periods({"--birth", "1", "--db", db_, "--long-names"});
    const CommandRun fromLot = Periods(With(kNight, {"--lot", "nemesis", "--long-names"}));
    ASSERT_EQ(saved.exitCode, kExitOk) << saved.err;
    // Compares the first period row, where the starting sign shows, and leaves the heading lines
    // out.
    EXPECT_EQ(TextLines(saved.out).at(3), TextLines(fromLot.out).at(3));
}

}  // namespace
}  // namespace kalvero::cli
