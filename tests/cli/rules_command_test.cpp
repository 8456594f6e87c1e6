/*
 * Runs the rules, births and periods commands by direct call and compares their exit codes and
 * printed text with exact expectations. The fixture gives its tests a database in a temporary
 * folder: the rules command writes named rule sets there, the births command stores births that
 * refer to them, and the periods command reads both back. Tests that need a set of their own first
 * save one called mine, and then compare a listing made through it with one made by typing the
 * same options. Since commands share nothing but the database path, a set or birth has to be saved
 * before a later command can name it.
 */
#include <gtest/gtest.h>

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

// Listings for this moment start in Aries, and the expected dates below are counted in days from
// 2/24/2016.
const std::vector<std::string> kWorkedExample = {"--date", "2016-2-24", "--time", "7:33:46 AM"};

class RulesCommandTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the folder has to stay above db_,
    // whose initialiser asks it for a path.
    store::TempFolder folder_;
    store::ManualUtcClock clock_{1767323045006, 1000};
    const std::string db_ = folder_.File("births.sqlite");

    // The database option goes on after the caller's words, which keeps the subcommand first.
    // Taking args by value lets the helper extend its own copy, and the lambda may hold it by
    // reference because it runs before this function returns.
    CommandRun Rules(std::vector<std::string> args) {
        args.insert(args.end(), {"--db", db_});
        return kalvero::testing::CaptureCommand([&](CommandStreams streams) {
            return RunRulesCommand(args, streams, {clock_, {}});
        });
    }
    CommandRun Births(std::vector<std::string> args) {
        args.insert(args.end(), {"--db", db_});
        return kalvero::testing::CaptureCommand([&](CommandStreams streams) {
            return RunBirthsCommand(args, streams, {clock_, {}});
        });
    }
    // Nothing adds --db here, unlike in the two helpers above, so a test that names a saved set or
    // birth passes the path itself. With worked set to false the caller supplies the birth, either
    // typed out or by --birth.
    CommandRun Periods(std::vector<std::string> args, bool worked = true) {
        if (worked) {
            args.insert(args.begin(), kWorkedExample.begin(), kWorkedExample.end());
        }
        // The guard needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, before the command had run.
        const kalvero::testing::SharedSettingsGuard settings;
        return kalvero::testing::RunCommand(RunPeriodsCommand, args);
    }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test would
    // carry on without the set. The two rules chosen both differ from the defaults, one showing in
    // period dates and the other in peak grades.
    void SaveMine() {
        const CommandRun saved =
            Rules({"save", "mine", "--loosing", "never", "--peak-grades", "angularity"});
        ASSERT_EQ(saved.exitCode, kExitOk) << saved.err;
    }
};

TEST_F(RulesCommandTest, SetsAreListedShownSavedAndRemoved) {
    EXPECT_EQ(Rules({"list"}).out, "default\n");
    SaveMine();
    EXPECT_EQ(Rules({"list"}).out, "default\nmine\n");
    const CommandRun shown = Rules({"show", "mine"});
    ASSERT_EQ(shown.exitCode, kExitOk) << shown.err;
    const std::vector<std::string> lines = TextLines(shown.out);
    // Stops the test here if the count is off, since the lines are then read by index up to 10.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "Loosing of the bond: never (modern practice) [not the default]");
    EXPECT_EQ(lines[5],
              "The lots by night: reversed (C. Brennan, Hellenistic Astrology (Amor "
              "Fati 2017), the chapter on the lots)");
    EXPECT_EQ(lines[10],
              "The nodes in the firdaria of a night birth: after the seven planets (al-Biruni, "
              "Book of Instruction in the Elements of the Art of Astrology, tr. Wright 1934)");
    // The mark for changed rules must be absent from the whole text of the built-in set, not just
    // from the loosing line.
    const CommandRun builtIn = Rules({"show", "default"});
    EXPECT_EQ(builtIn.out.find("[not the default]"), std::string::npos);
    // A new set can start from a saved one: based takes its rules from mine, and the typed loosing
    // replaces that one rule. The peak grading checked next was never typed for based, so it can
    // only have come from mine.
    const CommandRun based = Rules({"save", "based", "--rules", "mine", "--loosing", "2"});
    ASSERT_EQ(based.exitCode, kExitOk) << based.err;
    EXPECT_NE(Rules({"show", "based"}).out.find("Peak grading: angular major"), std::string::npos);
    EXPECT_EQ(Rules({"remove", "mine"}).exitCode, kExitOk);
    // Removing mine leaves based in the list, although based was built from it.
    EXPECT_EQ(Rules({"list"}).out, "default\nbased\n");
}

TEST_F(RulesCommandTest, UnknownSetsAndChoicesAndTheBuiltInSetAreRefused) {
    // Gives the error messages a second name to list, and the last check something that must
    // survive the refusals.
    SaveMine();
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"show", "nope"}, "No rule set is named 'nope'; the sets are default, mine\n"},
        {{"remove", "nope"}, "No rule set is named 'nope'; the sets are default, mine\n"},
        {{"save", "x", "--loosing", "sometimes"},
         "'sometimes' is not a choice of loosing; the choices are 2-4, 2, never\n"},
        {{"save", "default"}, "The built-in set 'default' cannot be changed or removed\n"},
        {{"remove", "default"}, "The built-in set 'default' cannot be changed or removed\n"},
    };
    // These calls are well formed but ask for something impossible, so they end in kExitFailure
    // with a message. The calls after the loop have a missing or surplus word and end in
    // kExitUsage instead.
    for (const auto& c : cases) {
        const CommandRun run = Rules(c.args);
        EXPECT_EQ(run.exitCode, kExitFailure) << c.args[0];
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(Rules({"show"}).exitCode, kExitUsage);
    EXPECT_EQ(Rules({"list", "extra"}).exitCode, kExitUsage);
    // The refused save of x must have stored nothing, and the refused removals must have left both
    // sets in place.
    EXPECT_EQ(Rules({"list"}).out, "default\nmine\n");
}

TEST_F(RulesCommandTest, PeriodsFollowTheOptionsAndTheSetTheyOverride) {
    const CommandRun plain = Periods({});
    const CommandRun never = Periods({"--loosing", "never"});
    ASSERT_EQ(never.exitCode, kExitOk) << never.err;
    const std::vector<std::string> lines = TextLines(never.out);
    // Index 32 is the 13th sub-period of Gemini. Three heading lines come first, then 11
    // sub-periods of Aries and 6 of Taurus, then 12 of Gemini. In days that is 15 and 8 years of
    // 360, or 8280, plus 211 months of 30, or 6330: together 14610, exactly 40 calendar years
    // after the birth.
    EXPECT_EQ(TextLines(plain.out)[32], "        Sa sub begins 2/24/2056");
    // After twelve signs the count is back at Gemini. Without loosing it simply goes round again,
    // while the default jumps to Sagittarius, so the date is the same and the sign differs.
    EXPECT_EQ(lines[32], "        Ge sub begins 2/24/2056") << "no jump to the opposite sign";
    SaveMine();
    EXPECT_EQ(Periods({"--rules", "mine", "--db", db_}).out, never.out);
    // An option typed next to --rules wins over the same rule in the set. The peak grading still
    // comes from mine, but it makes no difference to this text.
    EXPECT_EQ(Periods({"--rules", "mine", "--db", db_, "--loosing", "2-4"}).out, plain.out);
    EXPECT_EQ(Periods({"--rules", "default"}).out, plain.out);

    const CommandRun year = Periods({"--year", "365.25"});
    ASSERT_EQ(year.exitCode, kExitOk) << year.err;
    // The first sub-period of Aries lasts 15 months, each a twelfth of 365.25 days: 15 x 30.4375 =
    // 456.5625. With the 360-day year it would last 450 days and Taurus would begin six days
    // earlier.
    EXPECT_EQ(TextLines(year.out)[4], "        Ta sub begins 5/25/2017") << "456.5625 days";

    // The second row holds two values that are each accepted elsewhere and clash only as a pair.
    // The third passes the database because its message lists the saved sets.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refused[] = {
        {{"--loosing", "5"}, "'5' is not a choice of loosing; the choices are 2-4, 2, never\n"},
        {{"--year", "365.25", "--capricorn", "27"},
         "Capricorn 27 years goes with the 360-day year only; the year rules are 360 with "
         "Capricorn 27, 360 with Capricorn 30, 365.25 with Capricorn 30\n"},
        {{"--rules", "nope", "--db", db_},
         "No rule set is named 'nope'; the sets are default, mine\n"},
    };
    for (const auto& c : refused) {
        const CommandRun run = Periods(c.args);
        EXPECT_EQ(run.exitCode, kExitFailure) << c.args[0];
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(RulesCommandTest, JsonCarriesTheRulesAndCompareShowsTheStartsThatDiffer) {
    SaveMine();
    const CommandRun json = Periods({"--format", "json", "--rules", "mine", "--db", db_});
    ASSERT_EQ(json.exitCode, kExitOk) << json.err;
    // Of these rules only loosing and peak-grades were typed when mine was saved, so the others
    // show what a set takes from the defaults. One long string also fixes the order of the keys.
    EXPECT_NE(json.out.find("\"rules\": {\"set\": \"mine\", \"year\": \"360\", \"capricorn\": "
                            "\"27\", \"loosing\": \"never\", \"past-parent\": \"grey\", "
                            "\"peaks-from\": \"fortune\", \"peak-grades\": \"angularity\", "
                            "\"night-lots\": \"reversed\", \"reckon\": \"local\", "
                            "\"spirit-shift\": \"off\", \"eros-necessity\": \"paulus\", "
                            "\"life-years\": \"birthday\", \"firdaria\": \"nodes-last\"}"),
              std::string::npos)
        << json.out.substr(0, 400);
    const CommandRun compared = Periods({"--compare", "mine", "--db", db_});
    ASSERT_EQ(compared.exitCode, kExitOk) << compared.err;
    const std::vector<std::string> lines = TextLines(compared.out);
    // Guards lines[2] and makes sure the loop below has at least one row to look at.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Starts that differ between default and mine:");
    EXPECT_EQ(lines[2], "3.13    Sa 2/24/2056     Ge 2/24/2056");
    // Only the periods from the loosing on differ: the 13th of a general period and after.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        // Reads the number after the dot: "3.13    Sa 2/24/2056" is cut to "13    Sa 2/24/2056",
        // and stoi stops at the space, giving 13. The first twelve sub-periods run through the
        // twelve signs under either rule, so a smaller number would mean the sets differ where
        // they should agree.
        EXPECT_GE(std::stoi(lines[i].substr(lines[i].find('.') + 1)), 13) << lines[i];
    }
    // A comparison cannot be combined with --open, and asking for both is a usage error rather
    // than a failure.
    EXPECT_EQ(Periods({"--compare", "mine", "--db", db_, "--open", "3"}).exitCode, kExitUsage);
    EXPECT_EQ(Periods({"--compare", "default"}).out,
              "No general period or sub-period starts differently under default and default\n");
}

TEST_F(RulesCommandTest, ASavedBirthIsReadWithTheSetItNames) {
    SaveMine();
    const CommandRun added = Births(
        {"add", "--name", "Ann", "--date", "2016-2-24", "--time", "7:33:46", "--rules", "mine"});
    ASSERT_EQ(added.exitCode, kExitOk) << added.err;
    // The typed run repeats the name as well as the rule, because the two complete texts are
    // compared.
    const CommandRun typed = Periods({"--name", "Ann", "--loosing", "never"});
    EXPECT_EQ(Periods({"--birth", "1", "--db", db_}, false).out, typed.out);
    // A set typed on the command line takes precedence over the one stored with the birth.
    EXPECT_EQ(Periods({"--birth", "1", "--db", db_, "--rules", "default"}, false).out,
              Periods({"--name", "Ann"}).out);
    // A set cannot be removed while a saved birth names it, as that birth could then no longer be
    // read with its rules.
    const CommandRun removed = Rules({"remove", "mine"});
    EXPECT_EQ(removed.exitCode, kExitFailure);
    EXPECT_EQ(removed.err,
              "The rule set 'mine' is named by 1 saved birth; choose another set for them first\n");
    // Sends a good name together with a bad set. The update has to be refused as a whole, so the
    // birth must still be called Ann afterwards.
    const CommandRun unknown = Births({"update", "1", "--rules", "nope", "--name", "Bob"});
    EXPECT_EQ(unknown.exitCode, kExitFailure);
    EXPECT_NE(Births({"show", "1"}).out.find("name: Ann\n"), std::string::npos)
        << "nothing saved with an unknown set";
    // Once the birth names another set, nothing refers to mine and the same removal succeeds.
    EXPECT_EQ(Births({"update", "1", "--rules", "default"}).exitCode, kExitOk);
    EXPECT_EQ(Rules({"remove", "mine"}).exitCode, kExitOk);
}

// 1 January 1990, 22:30 in New York is 2 January, 03:30 universal time.
TEST_F(RulesCommandTest, UniversalReckoningStartsFromTheUniversalDateAndTime) {
    const std::vector<std::string> birth = {
        "--date", "1990-1-1",    "--time", "22:30",  "--latitude",
        "40.71",  "--longitude", "-74.01", "--zone", "America/New_York"};
    std::vector<std::string> ut = birth;
    ut.insert(ut.end(), {"--reckon", "ut", "--open", "3"});
    // New York is five hours behind universal time in January, so 22:30 becomes 03:30 on the next
    // day and the printed start changes in both date and hour.
    const CommandRun universal = Periods(ut, false);
    ASSERT_EQ(universal.exitCode, kExitOk) << universal.err;
    EXPECT_EQ(TextLines(universal.out)[3], "Ar L3 begins 1/2/1990, 03:30 am");
    const CommandRun local =
        Periods({"--date", "1990-1-1", "--time", "22:30", "--open", "3"}, false);
    EXPECT_EQ(TextLines(local.out)[3], "Ar L3 begins 1/1/1990, 10:30 pm");
    // The same birth without a zone is listed in local time just above, but it cannot be converted
    // to universal time and so is refused.
    const CommandRun noZone =
        Periods({"--date", "1990-1-1", "--time", "22:30", "--reckon", "ut"}, false);
    EXPECT_EQ(noZone.exitCode, kExitFailure);
    EXPECT_EQ(noZone.err,
              "Reckoning the periods in universal time needs the birth's zone: give --place, or "
              "--latitude, --longitude and --zone\n");
}

// At the eclipse of 21 August 2017 in Salem, Oregon, Fortune and Spirit both fall in Libra; on
// 1 January 1990 at 22:30 in New York (a night birth) Fortune is in Cancer, or in Scorpio with
// the day formula.
TEST_F(RulesCommandTest, TheLotRulesChooseTheStartingSign) {
    // Returns the first period row, which follows three heading lines. The birth is put in front
    // so that the options under test come last.
    const auto firstRow = [&](const std::vector<std::string>& birth,
                              std::vector<std::string> more) {
        more.insert(more.begin(), birth.begin(), birth.end());
        const CommandRun run = Periods(more, false);
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        // An ASSERT cannot be used in a lambda that returns a value. After a failed run the empty
        // string makes the caller's comparison fail too, where at(3) on too short an output would
        // throw.
        return run.exitCode == kExitOk ? TextLines(run.out).at(3) : std::string();
    };
    const std::vector<std::string> eclipse = {
        "--date", "2017-8-21",   "--time",  "10:17",  "--latitude",
        "44.94",  "--longitude", "-123.03", "--zone", "America/Los_Angeles"};
    EXPECT_EQ(firstRow(eclipse, {"--lot", "spirit"}), "Li major and sub begin 8/21/2017");
    // With both lots in Libra the shift moves Spirit one sign on, to Scorpio. The next check shows
    // that the same option leaves a release from Fortune where it was.
    EXPECT_EQ(firstRow(eclipse, {"--lot", "spirit", "--spirit-shift", "on"}),
              "Sc major and sub begin 8/21/2017");
    EXPECT_EQ(firstRow(eclipse, {"--lot", "fortune", "--spirit-shift", "on"}),
              "Li major and sub begin 8/21/2017");
    const std::vector<std::string> night = {
        "--date", "1990-1-1",    "--time", "22:30",  "--latitude",
        "40.71",  "--longitude", "-74.01", "--zone", "America/New_York"};
    EXPECT_EQ(firstRow(night, {"--lot", "fortune"}), "Cn major and sub begin 1/1/1990");
    EXPECT_EQ(firstRow(night, {"--lot", "fortune", "--night-lots", "day"}),
              "Sc major and sub begin 1/1/1990");
    // This older-style switch and --night-lots day must lead to the same sign.
    EXPECT_EQ(firstRow(night, {"--lot", "fortune", "--no-reverse-at-night"}),
              "Sc major and sub begin 1/1/1990");
}

TEST_F(RulesCommandTest, PeaksCountFromTheReleasedLotAndAreGradedByTheChosenRule) {
    const auto firstRow = [&](std::vector<std::string> more) {
        // Fixing Fortune in Leo makes the counts independent of any computed lot: Leo 1, Virgo 2,
        // and so on to Pisces 8 and Aries 9.
        more.insert(more.end(), {"--format", "csv", "--fortune-sign", "Leo"});
        const CommandRun run = Periods(more);
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        // Row 0 is the column header. The lambda returns by value, so the row is copied out before
        // the temporary list is gone.
        return TextLines(run.out).at(1);
    };
    // Aries is the 9th from Leo; counted from the released sign (Aries) it is the 1st.
    const std::string aries = "1,Ar,2016-02-24,07:33:46,2457442.8151157405,";
    // Aries ends after 15 years of 360 days: 5400 days from 2016-02-24 is 2030-12-07.
    const std::string endAndBirth =
        ",2030-12-07,07:33:46,2457442.8151157405,,Your Name Here,2016-02-24,07:33:46,,,,,,Aries,"
        "sign";
    // With unchanged default rules the row ends at "sign". Once a rule is changed, a further
    // quoted field names the set and the change, as the next check shows.
    EXPECT_EQ(firstRow({}), aries + "9,,false" + endAndBirth);
    EXPECT_EQ(firstRow({"--peaks-from", "lot"}),
              aries + "1,moderate,false" + endAndBirth +
                  ",\"Rule set: default (changed); Peaks counted from: the released lot itself "
                  "(modern practice)\"");
    // Finding the text at position 0 tests how the row starts, which leaves out the closing field
    // that describes the changed rules.
    EXPECT_EQ(firstRow({"--peaks-from", "lot", "--peak-grades", "1-and-10-major"})
                  .rfind(aries + "1,major,false,", 0),
              0u);
    EXPECT_EQ(
        firstRow({"--peaks-from", "lot", "--peak-grades", "10-only"}).rfind(aries + "1,,false,", 0),
        0u);
}

}  // namespace
}  // namespace kalvero::cli
