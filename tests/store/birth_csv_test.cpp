/*
 * Checks births on their way through CSV and JSON text, from the plain CSV reader up to import
 * into a store and export from it. ReadCsv splits text into records and collects quoting problems;
 * ParseBirthsCsv turns records into births or throws EImportRejected with the list of problems;
 * ImportBirthsCsv adds the parsed births to a BirthStore. BirthsToCsv and BirthsToJson go the
 * other way, and the CSV must import back to equal births.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "birth_samples.h"
#include "store/birth_csv.h"
#include "store/birth_json.h"
#include "store/birth_store.h"
#include "store/csv_text.h"
#include "store/store_error.h"
#include "temp_folder.h"

namespace kalvero::store {
namespace {

// Column names and their order are both checked, and a row needs as many fields as the header, so
// the rows below spell out empty columns with commas.
const std::string kHeader = "name,date,time,place,latitude,longitude,zone,lot,sign,notes\n";

// Accepted text gives an empty vector, so an unexpected acceptance shows up as missing problems.
std::vector<std::string> RejectionOf(const std::string& csv) {
    try {
        ParseBirthsCsv(csv);
    } catch (const EImportRejected& error) {
        return error.Problems();
    }
    return {};
}

TEST(CsvText, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    const CsvTable table = ReadCsv(
        "\xEF\xBB\xBF"
        "a,b\r\n\"x, y\",\"say \"\"hi\"\"\"\n\n\"two\nlines\",\n");
    ASSERT_TRUE(table.problems.empty());
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[1].fields, (std::vector<std::string>{"x, y", "say \"hi\""}));
    EXPECT_EQ(table.records[2].line, 4u);
    EXPECT_EQ(table.records[2].fields, (std::vector<std::string>{"two\nlines", ""}));
}

TEST(CsvText, BrokenQuotingIsReportedWithItsLine) {
    // A broken record is left out and reading goes on: of the four, only the header and ok,2
    // remain. The unclosed quote is reported at the line where its record starts.
    const CsvTable table = ReadCsv("a,b\n\"x\"y,1\nok,2\n\"open,3\n");
    ASSERT_EQ(table.problems.size(), 2u);
    EXPECT_EQ(table.problems[0].line, 2u);
    EXPECT_EQ(table.problems[0].reason, "text after a closing quote");
    EXPECT_EQ(table.problems[1].line, 4u);
    EXPECT_EQ(table.problems[1].reason, "a quoted field is not closed");
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[1].fields, (std::vector<std::string>{"ok", "2"}));
}

TEST(BirthsCsv, ReadsEveryColumnOfTheHeader) {
    // The lot and sign columns decide startFrom: a named lot gives that lot, and a sign without a
    // lot gives Hand. Empty coordinates stay unset instead of becoming 0, and 10:54 gains its
    // seconds.
    const std::vector<BirthRecord> births = ParseBirthsCsv(
        kHeader +
        "\"Ada, the \"\"first\"\"\",1946-6-14,10:54,Queens,40.68,-73.83,America/New_York,"
        "fortune,,\"line one\nline two\"\n"
        "Bo,-99-2-24,23:59:59,,,,,,Leo,\n");
    ASSERT_EQ(births.size(), 2u);
    EXPECT_EQ(births[0].name, "Ada, the \"first\"");
    EXPECT_EQ(births[0].time, "10:54:00");
    EXPECT_EQ(births[0].latitude, 40.68);
    EXPECT_EQ(births[0].longitude, -73.83);
    EXPECT_EQ(births[0].startFrom, StartFrom::Fortune);
    EXPECT_EQ(births[0].sign, "Aries");
    EXPECT_EQ(births[0].notes, "line one\nline two");
    EXPECT_EQ(births[1].year, -99);
    EXPECT_FALSE(births[1].latitude);
    EXPECT_EQ(births[1].startFrom, StartFrom::Hand);
    EXPECT_EQ(births[1].sign, "Leo");
}

TEST(BirthsCsv, EveryBadRowIsReportedWithItsLineAndReason) {
    const std::vector<std::string> problems =
        RejectionOf(kHeader +
                    "Good,2000-1-1,12:00,,,,,,,\n"
                    "Bad date,2000-2-30,12:00,,,,,,,\n"
                    "Bad time,2000-1-1,noon,,,,,,,\n"
                    "\"Multi\nline\",2000-1-1,12:00,,91,0,,,,\n"
                    ",2000-1-1,12:00,,,,,sun,Leon,\n"
                    "Short,2000-1-1\n"
                    "Half,2000-1-1,12:00,,45,,,,,\n"
                    "Lat,2000-1-1,12:00,,4x5,1,,,,\n");
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "line 3: This day does not exist in February",
                            "line 4: time 'noon' is not HH:MM or HH:MM:SS",
                            "line 5: latitude 91 is outside -90 to 90",
                            "line 7: lot 'sun' is not one of fortune, spirit, eros, necessity, "
                            "courage, victory, nemesis, basis, exaltation",
                            "line 8: 2 fields where the header has 10",
                            "line 9: a latitude needs a longitude and a longitude a latitude",
                            "line 10: latitude '4x5' is not a decimal number",
                        }));
}

TEST(BirthsCsv, AWrongHeaderIsRefused) {
    EXPECT_EQ(RejectionOf(""), (std::vector<std::string>{"line 1: the header row is missing"}));
    EXPECT_EQ(RejectionOf("name,date,time\nA,2000-1-1,12:00\n").size(), 1u);
    // The same names in another order are refused too. Searching with rfind from position 0 gives
    // 0 only if the message begins with this text.
    EXPECT_EQ(RejectionOf("date,name,time,place,latitude,longitude,zone,lot,sign,notes\n")
                  .front()
                  .rfind("line 1: the header must be name,date,time", 0),
              0u);
}

TEST(BirthsCsv, ImportIsOneTransactionAllOrNothing) {
    // Folder and clock are declared before the store and so outlive it; the store is gone before
    // the folder that holds its file.
    TempFolder folder;
    ManualUtcClock clock(0);
    BirthStore store(folder.File("births.sqlite"), clock);
    store.Add(SampleBirth("already here"));
    // Row A is valid but must not stay, because B fails, so the count remains 1. In the second
    // import both rows pass, which makes 3, and unpadded values such as 1-2-3 and 0:0 are
    // accepted.
    EXPECT_THROW(ImportBirthsCsv(store, kHeader + "A,2000-1-1,12:00,,,,,,,\nB,x,12:00,,,,,,,\n"),
                 EImportRejected);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(ImportBirthsCsv(store, kHeader + "A,2000-1-1,12:00,,,,,,,\nB,1-2-3,0:0,,,,,,,\n"),
              2u);
    EXPECT_EQ(store.Count(), 3);
}

TEST(BirthsCsv, AnExportImportsBackToTheSameBirths) {
    TempFolder folder;
    ManualUtcClock clock(0);
    BirthStore store(folder.File("births.sqlite"), clock);
    BirthRecord hostile = SampleBirth("Zoë \"Z\", 👶; DROP TABLE births; --");
    hostile.notes = " leading space,\nnew line and \"quotes\" ";
    hostile.startFrom = StartFrom::Hand;
    BirthRecord plain;
    plain.name = "Plain";
    BirthRecord formulas = SampleBirth("=cmd|' /C calc'!A0");
    formulas.place = "+1+1";
    formulas.zone = "-05:00";
    formulas.notes = "@SUM(A1)";
    BirthRecord prefixed = SampleBirth("'=already neutralised");
    prefixed.place = "\t=tab first";
    prefixed.zone = "+05:30";
    prefixed.notes = "\r-carriage return first";
    BirthRecord unusual = SampleBirth("\uFEFFmark and \uFFFF");
    unusual.notes = "esc \x1b[2J, line\nbreak, nul \0, \uFFFE";
    unusual.place = "'plain apostrophe";
    const std::vector<BirthRecord> given = {store.Add(hostile), store.Add(plain),
                                            store.Add(formulas), store.Add(prefixed),
                                            store.Add(unusual)};
    const std::string csv = BirthsToCsv(store.List({"", SortOrder::LastChange}));
    // A cell gets quotes and a leading apostrophe if it begins with =, +, -, @, a tab or a
    // carriage return, or with an apostrophe in front of such a character. The last case keeps the
    // import reversible: taking one apostrophe off ''= gives back '=. An apostrophe before a
    // letter stays as it is.
    for (const char* cell : {"\"'=cmd|' /C calc'!A0\"", "\"'+1+1\"", "\"'-05:00\"", "\"'@SUM(A1)\"",
                             "\"''=already neutralised\"", "\"'\t=tab first\"", "\"'+05:30\"",
                             "\"'\r-carriage return first\"", ",'plain apostrophe,"}) {
        EXPECT_NE(csv.find(cell), std::string::npos) << cell;
    }
    std::vector<BirthRecord> back = ParseBirthsCsv(csv);
    ASSERT_EQ(back.size(), given.size());
    // The store lists the latest birth first, while given holds them in the order they were added.
    std::reverse(back.begin(), back.end());
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(AsSaved(back[i], given[i]), given[i]) << i;
    }
}

TEST(BirthsJson, WritesEveryFieldWithEscapes) {
    BirthRecord birth = SampleBirth("A \"q\" \\ b\n");
    birth.id = 7;
    // A coordinate without a value must still appear in the JSON, as null.
    birth.latitude.reset();
    birth.longitude.reset();
    const std::string json = BirthsToJson({birth});
    EXPECT_NE(json.find("\"name\": \"A \\\"q\\\" \\\\ b\\u000a\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"latitude\": null"), std::string::npos);
    EXPECT_NE(json.find("\"start_from\": \"spirit\""), std::string::npos);
    EXPECT_NE(json.find("\"fold\": \"later\""), std::string::npos);
    EXPECT_EQ(json.front(), '[');
    EXPECT_EQ(BirthsToJson({}), "[]\n");
}

}  // namespace
}  // namespace kalvero::store
