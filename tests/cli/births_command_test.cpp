/*
 * Runs the births and periods commands inside the test process, and checks their exit codes,
 * output and error text. The fixture gives each test its own database path in a temporary folder
 * and a clock set by the test, so ids start at 1 and times can be predicted. Births() appends the
 * --db option itself, while a call to Periods() has to name the database. Several tests begin with
 * AddAda(), whose record gets id 1 and is then shown, changed, listed or compared with the same
 * birth typed in.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../store/temp_folder.h"
#include "cli/births_command.h"
#include "cli/commands.h"
#include "rtl/format_settings.h"
#include "store/utc_clock.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using kalvero::testing::CommandRun;

// db_ is initialised from folder_, so folder_ must stay declared above it. GoogleTest builds a new
// fixture for each test, so no births carry over from one to the next.
class BirthsCommandTest : public ::testing::Test {
  protected:
    store::TempFolder folder_;
    // The first number is 2026-01-02T03:04:05.006Z in milliseconds since 1970. The show test
    // expects that as the time of creation and, after two updates, a time of change two seconds
    // later.
    store::ManualUtcClock clock_{1767323045006, 1000};
    const std::string db_ = folder_.File("births.sqlite");

    // The arguments are taken by value because --db is added to them. Pass withDb as false to let
    // the environment value name the file, or to give another --db in the arguments. The
    // environment value is handed in directly, so the variables of the machine running the tests
    // are not set for it.
    CommandRun Births(std::vector<std::string> args, bool withDb = true,
                      std::optional<std::string> environment = std::nullopt) {
        if (withDb) {
            args.insert(args.end(), {"--db", db_});
        }
        return kalvero::testing::CaptureCommand([&](CommandStreams streams) {
            return RunBirthsCommand(args, streams, {clock_, environment});
        });
    }

    CommandRun Periods(const std::vector<std::string>& args) {
        // The guard is a named variable, so it lives until RunCommand has returned; an unnamed
        // temporary would be gone before the command ran.
        const kalvero::testing::SharedSettingsGuard settings;
        return kalvero::testing::RunCommand(RunPeriodsCommand, args);
    }

    // Adds the standard birth and returns what the command printed, the new id and a line break.
    // The name holds quotes, a semicolon and SQL words, and the notes hold characters outside
    // ASCII, so a value pasted into a statement or badly quoted on output would show up in the
    // tests that use it.
    std::string AddAda() {
        const CommandRun run =
            Births({"add", "--name", "Ada \"A\"; DROP TABLE births", "--date", "1946-6-14",
                    "--time", "10:54", "--latitude", "40.68", "--longitude", "-73.83", "--zone",
                    "America/New_York", "--sign", "Gemini", "--count", "3", "--notes", "Zoë 👶"});
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and so
        // do not compile in a function that returns a string.
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        return run.out;
    }
};

TEST_F(BirthsCommandTest, AddShowUpdateAndRemoveABirth) {
    EXPECT_EQ(AddAda(), "1\n");
    CommandRun shown = Births({"show", "1"});
    ASSERT_EQ(shown.exitCode, kExitOk) << shown.err;
    EXPECT_NE(shown.out.find("name: Ada \"A\"; DROP TABLE births\n"), std::string::npos);
    // The time is completed with its seconds. The place is empty because this birth was added by
    // coordinates.
    EXPECT_NE(shown.out.find("time: 10:54:00\nplace: \nlatitude: 40.68\nlongitude: -73.83\n"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("start from: Gemini (by hand)\ngeneral periods: 3\n"),
              std::string::npos);
    EXPECT_NE(shown.out.find("notes: Zoë 👶\ncreated: 2026-01-02T03:04:05.006Z\n"),
              std::string::npos);

    // A sign may be given by its short form, here in lower case.
    ASSERT_EQ(Births({"update", "1", "--sign", "cn"}).exitCode, kExitOk);
    EXPECT_NE(Births({"show", "1"}).out.find("start from: Cancer (by hand)\n"), std::string::npos);
    // An empty latitude or longitude clears the stored value, which JSON then shows as null and
    // not as 0. Choosing a lot also replaces the sign that was set by hand.
    const CommandRun updated = Births({"update", "1", "--lot", "spirit", "--fold", "earlier",
                                       "--latitude", "", "--longitude", "", "--style", "european"});
    ASSERT_EQ(updated.exitCode, kExitOk) << updated.err;
    shown = Births({"show", "1", "--format", "json"});
    EXPECT_NE(shown.out.find("\"latitude\": null"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\"fold\": \"earlier\""), std::string::npos);
    EXPECT_NE(shown.out.find("\"start_from\": \"spirit\""), std::string::npos);
    EXPECT_NE(shown.out.find("\"date_order\": \"european\""), std::string::npos);
    // The add read 03:04:05.006, the first update one second later and this second one at
    // 03:04:07.006. A show that moved the clock would break this expectation.
    EXPECT_NE(shown.out.find("\"changed\": \"2026-01-02T03:04:07.006Z\""), std::string::npos);

    EXPECT_EQ(Births({"remove", "1"}).exitCode, kExitOk);
    const CommandRun gone = Births({"show", "1"});
    EXPECT_EQ(gone.exitCode, kExitFailure);
    EXPECT_EQ(gone.err, "No birth has the id 1\n");
}

TEST_F(BirthsCommandTest, ListSearchesAndWritesTextJsonAndCsv) {
    AddAda();
    // The date starts with a minus sign, so the parser must take it as the value of --date and not
    // as another option.
    ASSERT_EQ(Births({"add", "--name", "Bo", "--date", "-99-2-24", "--time", "7:33:46", "--notes",
                      "annual"})
                  .exitCode,
              kExitOk);
    // Blanks separate the columns, the year keeps its sign and the hour is padded to two digits.
    EXPECT_EQ(Births({"list"}).out,
              "1  Ada \"A\"; DROP TABLE births  1946-6-14 10:54:00\n2  Bo  -99-2-24 07:33:46\n");
    // The search ignores case and looks into the notes: "annual" there is the one text of either
    // birth that contains "ann".
    EXPECT_EQ(Births({"list", "--search", "ANN"}).out, "2  Bo  -99-2-24 07:33:46\n");
    // Bo was added after Ada, so the latest change comes first.
    EXPECT_EQ(Births({"list", "--sort", "changed"}).out.substr(0, 3), "2  ");
    const std::string csv = Births({"list", "--format", "csv"}).out;
    // rfind with position 0 can match only at the very start, which makes this a test of how the
    // text begins.
    EXPECT_EQ(csv.rfind("name,date,time,place,latitude,longitude,zone,lot,sign,notes,", 0), 0u);
    // CSV doubles a quote inside a quoted field, so "A" becomes ""A"" and the whole name is
    // wrapped in quotes.
    EXPECT_NE(csv.find("\"Ada \"\"A\"\"; DROP TABLE births\",1946-6-14,"), std::string::npos);
    const std::string json = Births({"export", "--format", "json"}).out;
    EXPECT_EQ(json.front(), '[');
    EXPECT_NE(json.find("\"name\": \"Bo\""), std::string::npos);
}

TEST_F(BirthsCommandTest, AnUnknownIdIsAClearMessageWithExitCodeOne) {
    AddAda();
    // An update of an unknown id must fail like the other two and not add a birth.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"show", "42"}, {"update", "42", "--name", "x"}, {"remove", "42"}}) {
        const CommandRun run = Births(args);
        EXPECT_EQ(run.exitCode, kExitFailure) << args.front();
        EXPECT_EQ(run.err, "No birth has the id 42\n") << args.front();
    }
}

TEST_F(BirthsCommandTest, BadValuesExitOneAndWrongCallsExitTwo) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Exit code 1 is for a call that is well formed but whose value is refused or cannot be found,
    // and 2 for a call that is itself wrong. The date shows the line between them: 2000-2-30 has
    // the right shape but no such day and gives 1, while 1/1/2000 has the wrong shape and gives 2.
    // Each message is searched for as a part of the error text, so a case may give just its
    // telling words.
    const std::vector<Case> cases = {
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--latitude", "91",
          "--longitude", "0"},
         kExitFailure,
         "latitude 91 is outside -90 to 90"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--latitude", "90.0000001",
          "--longitude", "0"},
         kExitFailure,
         "latitude 90.0000001 is outside -90 to 90"},
        {{"add", "--name", "   ", "--date", "2000-1-1", "--time", "12:00"},
         kExitFailure,
         "the name is empty"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--zone", "localtime"},
         kExitFailure,
         "The zone 'localtime' is a setting of this computer, not the zone of a place; give the "
         "zone of the birth place"},
        {{"import", "."},
         kExitFailure,
         "The file '.' cannot be imported: it is not a regular file"},
        {{"import", folder_.File("fifo")},
         kExitFailure,
         "cannot be imported: it is not a regular file"},
        {{"add", "--name", "A", "--date", "2000-2-30", "--time", "12:00"},
         kExitFailure,
         "This day does not exist in February"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--sign", "Leon"},
         kExitUsage,
         "--sign 'Leon' is not a sign name; give one of Aries (Ar), Taurus (Ta)"},
        {{"add", "--name", "A", "--date", "2000-1-1"}, kExitUsage, "option --time is required"},
        {{"add", "--name", "A", "--date", "1/1/2000", "--time", "12:00"},
         kExitUsage,
         "is not YEAR-MONTH-DAY"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--lot", "fortune",
          "--sign", "Leo"},
         kExitUsage,
         "give --lot or --sign, not both"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--fold", "both"},
         kExitUsage,
         "--fold must be earlier or later"},
        {{"add", "stray", "--name", "A"}, kExitUsage, "unexpected argument 'stray'"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--zone", "Mars/Olympus"},
         kExitFailure,
         "Unknown time zone 'Mars/Olympus'"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--place", "Qwzxvy"},
         kExitFailure,
         "No place matches 'Qwzxvy'"},
        {{"add", "--name", "A", "--date", "2000-1-1", "--time", "12:00", "--place", "Paris",
          "--latitude", "1", "--longitude", "2"},
         kExitUsage,
         "give either --place or --latitude and --longitude"},
        {{"show"}, kExitUsage, "the id of a birth is missing"},
        {{"show", "1x"}, kExitUsage, "'1x' is not the id of a birth"},
        {{"list", "--format", "xml"}, kExitUsage, "--format must be text, json or csv"},
        {{"rename", "1"}, kExitUsage, "unknown action 'rename'"},
    };
    // The table holds just the path, so the pipe can be made here, as long as that is before the
    // loop runs the import.
    mkfifo(folder_.File("fifo").c_str(), 0600);  // an import that waited for it would hang
    for (const Case& c : cases) {
        const CommandRun run = Births(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.front() << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // None of the refused calls may have stored a birth, not even those whose other values were
    // good.
    EXPECT_EQ(Births({"list"}).out, "");
}

TEST_F(BirthsCommandTest, ControlCharactersAreShownEscapedInTextAndKeptInJsonAndCsv) {
    // The name holds a line break, the escape sequence that clears a terminal, and U+009B, which
    // some terminals read as the start of such a sequence. Printed raw, it could split a line of
    // the list or act on the reader's screen.
    const CommandRun added =
        Births({"add", "--name", "Eve\nMallory \x1b[2J\u009b", "--date", "2000-1-1", "--time",
                "12:00", "--notes", "tab\there\x7f", "--place", "Paris"});
    ASSERT_EQ(added.exitCode, kExitOk) << added.err;
    const std::string list = Births({"list"}).out;
    // The name starts at 3, right after the id "1" and two blanks. The doubled backslashes stand
    // for single ones, so the control characters are printed as visible text.
    EXPECT_EQ(list.find("Eve\\nMallory \\x1b[2J\\u009b  2000-1-1 12:00:00  Paris"), 3u) << list;
    // One birth must fill exactly one line, so the sole line break is the one that ends it.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1) << list;
    const std::string shown = Births({"show", "1"}).out;
    EXPECT_NE(shown.find("\nnotes: tab\\there\\x7f\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    // The periods command prints the stored name too, and has to escape it in the same way.
    const std::string periods = Periods({"--birth", "1", "--db", db_}).out;
    EXPECT_NE(periods.find("Eve\\nMallory \\x1b[2J"), std::string::npos) << periods;
    EXPECT_EQ(periods.find('\x1b'), std::string::npos);
    EXPECT_NE(Births({"show", "1", "--format", "json"})
                  .out.find("\"Eve\\u000aMallory \\u001b[2J\u009b\""),
              std::string::npos);
    // The export keeps the raw characters, so the line break stands inside the quoted field and
    // the name can be read back unchanged.
    EXPECT_NE(Births({"export"}).out.find("\"Eve\nMallory \x1b[2J\u009b\""), std::string::npos);
}

TEST_F(BirthsCommandTest, AnImportWithBadRowsImportsNothingAndNamesEveryOne) {
    const std::string header = "name,date,time,place,latitude,longitude,zone,lot,sign,notes\n";
    const std::string bad = folder_.File("bad.csv");
    std::ofstream(bad) << header << "A,2000-1-1,12:00,,,,,,,\nB,2000-13-1,12:00,,,,,,,\n"
                       << "C,2000-1-1,12:00,,,,,moon,,\n";
    const CommandRun refused = Births({"import", bad});
    EXPECT_EQ(refused.exitCode, kExitFailure);
    EXPECT_EQ(refused.err,
              "Nothing was imported: 2 rows are bad\n"
              "line 3: This month number is not recognized\n"
              "line 4: lot 'moon' is not one of fortune, spirit, eros, necessity, courage, "
              "victory, nemesis, basis, exaltation\n");
    // Row A was good, yet it is not stored either: an import takes the whole file or nothing. The
    // user can correct the file and import it again without getting A twice.
    EXPECT_EQ(Births({"list"}).out, "");

    const std::string good = folder_.File("good.csv");
    // The quotes keep the comma inside the name; split there, the row would have a field too many
    // and its date in the wrong column.
    std::ofstream(good) << header << "A,2000-1-1,12:00,,,,,,,\n\"B, b\",2000-1-2,13:00,,,,,,,\n";
    const CommandRun imported = Births({"import", good});
    EXPECT_EQ(imported.exitCode, kExitOk) << imported.err;
    EXPECT_EQ(imported.out, "Imported 2 births\n");
    EXPECT_EQ(Births({"import", folder_.File("none.csv")}).exitCode, kExitFailure);
}

TEST_F(BirthsCommandTest, APlaceIsFoundByNameWithItsCoordinatesAndZone) {
    // The zone is given along with the place, to show that it wins over the one the place would
    // bring.
    const CommandRun added = Births({"add", "--name", "Z", "--date", "1990-5-1", "--time", "12:00",
                                     "--place", "Zürich", "--zone", "+01:00"});
    ASSERT_EQ(added.exitCode, kExitOk) << added.err;
    const std::string shown = Births({"show", "1"}).out;
    // The stored place starts with the text as typed, followed by the name and country of the
    // match.
    EXPECT_NE(shown.find("place: Zürich, Zurich, Switzerland"), std::string::npos) << shown;
    EXPECT_NE(shown.find("latitude: 47.3"), std::string::npos) << shown;
    EXPECT_NE(shown.find("longitude: 8.5"), std::string::npos) << shown;
    EXPECT_NE(shown.find("zone: +01:00"), std::string::npos) << "--zone overrides the place's";
    // Naming the place again without --zone takes the zone from the place, so the earlier +01:00
    // is replaced.
    ASSERT_EQ(Births({"update", "1", "--place", "Zürich"}).exitCode, kExitOk);
    EXPECT_NE(Births({"show", "1"}).out.find("zone: Europe/Zurich"), std::string::npos);
}

TEST_F(BirthsCommandTest, TheEnvironmentNamesTheFileUnlessDbIsGiven) {
    const std::string other = folder_.File("other.sqlite");
    // With withDb false no --db is added, so the birth goes to the file that the environment value
    // names.
    ASSERT_EQ(
        Births({"add", "--name", "Env", "--date", "2000-1-1", "--time", "12:00"}, false, other)
            .exitCode,
        kExitOk);
    EXPECT_EQ(Births({"list"}, false, other).out, "1  Env  2000-1-1 12:00:00\n");
    // The file in db_ holds no births. Had the environment been followed, Env would be listed
    // here.
    EXPECT_EQ(Births({"list"}, true, other).out, "") << "--db wins over the environment";
    // This call brings its own --db, so the helper must not add a second one. The folder "no" was
    // never made.
    const CommandRun missing = Births({"list", "--db", folder_.File("no/such.sqlite")}, false);
    EXPECT_EQ(missing.exitCode, kExitFailure);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos);
}

// The two outputs are compared whole, so the typed call has to repeat all that the saved birth
// contributes: the sign, the count and the name as well as the date and time.
TEST_F(BirthsCommandTest, PeriodsOfASavedBirthMatchTheSameBirthTypedIn) {
    AddAda();
    const CommandRun saved = Periods({"--birth", "1", "--db", db_});
    const CommandRun typed =
        Periods({"--date", "1946-6-14", "--time", "10:54:00", "--sign", "Gemini", "--count", "3",
                 "--name", "Ada \"A\"; DROP TABLE births"});
    ASSERT_EQ(saved.exitCode, kExitOk) << saved.err;
    EXPECT_EQ(saved.out, typed.out);

    // Options given next to --birth replace the stored sign and count for this run, while the
    // date, time and name still come from the database.
    const CommandRun overridden = Periods({"--birth", "1", "--db", db_, "--count", "1", "--sign",
                                           "Leo", "--style", "scientific", "--long-names"});
    const CommandRun typedOver = Periods(
        {"--date", "1946-6-14", "--time", "10:54:00", "--sign", "Leo", "--count", "1", "--name",
         "Ada \"A\"; DROP TABLE births", "--style", "scientific", "--long-names"});
    EXPECT_EQ(overridden.out, typedOver.out);

    const CommandRun unknown = Periods({"--birth", "7", "--db", db_});
    EXPECT_EQ(unknown.exitCode, kExitFailure);
    EXPECT_EQ(unknown.err, "No birth has the id 7\n");
    // The sign given by hand needed no place. A lot does, so the typed call now has to carry the
    // coordinates and the zone too.
    Births({"update", "1", "--lot", "fortune"});
    const CommandRun lot = Periods({"--birth", "1", "--db", db_});
    const CommandRun typedLot =
        Periods({"--date", "1946-6-14", "--time", "10:54:00", "--lot", "fortune", "--latitude",
                 "40.68", "--longitude", "-73.83", "--zone", "America/New_York", "--count", "3",
                 "--name", "Ada \"A\"; DROP TABLE births"});
    ASSERT_EQ(lot.exitCode, kExitOk) << lot.err;
    EXPECT_EQ(lot.out, typedLot.out);

    // The birth still starts from Fortune but has lost its coordinates, so its starting sign
    // cannot be worked out. The command must say so and fail, not fall back on a sign.
    Births({"update", "1", "--latitude", "", "--longitude", ""});
    const CommandRun noPlace = Periods({"--birth", "1", "--db", db_});
    EXPECT_EQ(noPlace.exitCode, kExitFailure);
    EXPECT_NE(noPlace.err.find("Lot of Fortune, which needs its place and zone"), std::string::npos)
        << noPlace.err;
}

// The data exports of a saved birth carry its place and clock: New York kept daylight time on
// 14 June 1946 (UTC-04:00, as Python's zoneinfo gives it), so each period's universal Julian
// day lies four hours after its local one.
TEST_F(BirthsCommandTest, DataExportsOfASavedBirthCarryItsPlaceAndClock) {
    AddAda();
    const CommandRun json = Periods({"--birth", "1", "--db", db_, "--format", "json"});
    ASSERT_EQ(json.exitCode, kExitOk) << json.err;
    EXPECT_NE(json.out.find("\"latitude\": 40.68, \"longitude\": -73.83, \"zone\": "
                            "\"America/New_York\", \"utc_offset\": \"-04:00\", \"start_sign\": "
                            "\"Gemini\", \"start_from\": \"sign\""),
              std::string::npos)
        << json.out;
    // Reads the number after the first such key at or beyond the given position. The 4 skips the
    // two quotes, the colon and the blank, and stod stops at the first character that is not part
    // of a number. A fatal check cannot be used in a lambda that returns a value.
    const auto number = [&](const std::string& key, std::size_t from) {
        const std::size_t at = json.out.find("\"" + key + "\": ", from);
        EXPECT_NE(at, std::string::npos) << key;
        return std::stod(json.out.substr(at + key.size() + 4));
    };
    // Both searches start at the first period of level 1, so the two Julian days belong to the
    // same period and an earlier use of either key is passed over.
    const std::size_t firstPeriod = json.out.find("\"level\": 1");
    // At UTC-04:00 universal time is ahead of local time, so the difference is positive: 4 / 24 =
    // 0.1667 of a day. The tolerance of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(number("julian_day_ut", firstPeriod) - number("julian_day_local", firstPeriod),
                4.0 / 24, 1e-9);
}

}  // namespace
}  // namespace kalvero::cli
