/*
 * Runs the chart, places and periods commands on argument lists and checks the exit code, the
 * output text and the error text that come back in a CommandRun. Thin wrappers bind each command
 * to the shared runner, With builds an argument list from a common base, and Value and SixDecimals
 * pick results out of the printed text. The parameterised suites feed tables of calls through one
 * test body each, so a new clock or failure case is a new table row. Expected figures such as
 * longitudes, offsets and populations come from the ephemeris, the time zone data and the place
 * list, so a change to that data can change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/key_value_output.h"
#include "rtl/format_settings.h"
#include "support/command_run.h"
#include "support/shared_settings_guard.h"

namespace kalvero::cli {
namespace {

using kalvero::testing::CommandRun;
using kalvero::testing::RunCommand;
using kalvero::testing::TextLines;

CommandRun RunChart(const std::vector<std::string>& args) {
    return RunCommand(RunChartCommand, args);
}

CommandRun RunPlaces(const std::vector<std::string>& args) {
    return RunCommand(RunPlacesCommand, args);
}

CommandRun RunPeriods(const std::vector<std::string>& args) {
    // The guard is a named local so that it lives for the whole call: it is built before the
    // command starts and destroyed only after the result to return has been made. An unnamed
    // temporary would be gone before the next statement ran.
    const kalvero::testing::SharedSettingsGuard settings;
    return RunCommand(RunPeriodsCommand, args);
}

// The value of "key: value" in text output.
std::string Value(const std::string& text, const std::string& key) {
    // The first line that starts with the key and ": " wins. Matching from position 0 with the
    // separator included keeps "zone" from matching "zone_offset: ...", and "longitude" from
    // matching text inside another line's value.
    for (const std::string& line : TextLines(text)) {
        if (line.rfind(key + ": ", 0) == 0) {
            return line.substr(key.size() + 2);
        }
    }
    // The marker carries the key, so a failed comparison names what was absent. It also makes two
    // different missing keys unequal, so comparing one key with another cannot succeed merely
    // because both are absent.
    return "(missing " + key + ")";
}

// A complete call by coordinates, without --format, so the chart comes out as text unless a test
// adds the option. Several tests share the expected results of this one birth.
const std::vector<std::string> kQueens = {
    "--date", "1946-6-14",   "--time", "10:54",  "--latitude",
    "40.7",   "--longitude", "-73.83", "--zone", "America/New_York"};

// The base is taken by value, so shared lists such as kQueens and kDate stay unchanged from one
// test to the next. The additions go after the base arguments, in the order given.
std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// A line "  \"KEY\": NUMBER," whose number begins with LEADING and has six decimals.
bool SixDecimals(const std::string& line, const std::string& key, const std::string& leading) {
    const std::string prefix = "  \"" + key + "\": ";
    // The order of the two checks matters: an empty line fails the prefix test first, so back() is
    // not reached on an empty string. A line that is only the prefix ends in a space, not a comma,
    // so the length computed below cannot wrap round.
    if (line.rfind(prefix, 0) != 0 || line.back() != ',') {
        return false;
    }
    // Takes what lies between the prefix and the final comma: from the line for "sun" with
    // 82.920000, it keeps "82.920000".
    const std::string number = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    const std::size_t point = number.find('.');
    // Six decimals mean that seven characters remain from the point on, the point included:
    // "82.920000" has size 9 and its point at 2, and 9 - 2 = 7. The last check rules out signs,
    // exponents and spaces. Only the leading digits are compared, which leaves room for small
    // differences in the computed position.
    return number.rfind(leading, 0) == 0 && point != std::string::npos &&
           number.size() - point == 7 &&
           number.find_first_not_of("0123456789.") == std::string::npos;
}

TEST(ChartCommand, EveryLongitudeIsWrittenBelow360) {
    // Rounding 359.9999996 to six decimals would print 360.000000, which is outside the half-open
    // circle from 0 to 360. The text must stop at 359.999999 instead.
    EXPECT_EQ(LongitudeText(359.9999996), "359.999999");
    // This value lies on the other side of the rounding boundary and gives the same text by
    // ordinary rounding. The two values below check that small and ordinary longitudes come out as
    // usual.
    EXPECT_EQ(LongitudeText(359.9999994), "359.999999");
    EXPECT_EQ(LongitudeText(0.0000004), "0.000000");
    EXPECT_EQ(LongitudeText(123.4567891), "123.456789");
}

TEST(ChartCommand, JsonKeysInOrderWithTheirFormats) {
    const CommandRun run = RunChart(With(kQueens, {"--format", "json"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    // The 22 keys take one line each, and the braces take the other two. The assertion stops the
    // test here on another count, because the fixed indexes below would otherwise read past the
    // end.
    ASSERT_EQ(lines.size(), 24u) << run.out;
    EXPECT_EQ(lines[0], "{");
    // A call by coordinates has no place name, and JSON shows that as null while still keeping the
    // key, so the order of the keys does not depend on how the place was given.
    EXPECT_EQ(lines[1], "  \"place\": null,");
    EXPECT_EQ(lines[2], "  \"latitude\": 40.7,");
    EXPECT_EQ(lines[3], "  \"longitude\": -73.83,");
    EXPECT_EQ(lines[4], "  \"zone\": \"America/New_York\",");
    EXPECT_EQ(lines[5], "  \"zone_abbreviation\": \"EDT\",");
    EXPECT_EQ(lines[6], "  \"zone_offset\": \"-04:00:00\",");
    // 10:54 read at -04:00 is 14:54 universal time.
    EXPECT_EQ(lines[7], "  \"universal_time\": \"1946-06-14T14:54:00Z\",");
    // Julian days begin at noon, so midnight at the start of this date is 2431985.5. Adding 14:54,
    // which is 0.620833 of a day, gives 2431986.120833.
    EXPECT_EQ(lines[8], "  \"julian_day_ut\": 2431986.120833,");
    EXPECT_EQ(lines[9], "  \"ephemeris\": \"swiss\",");
    EXPECT_TRUE(SixDecimals(lines[10], "sun", "82.92")) << lines[10];
    EXPECT_TRUE(SixDecimals(lines[11], "moon", "261.2")) << lines[11];
    EXPECT_TRUE(SixDecimals(lines[12], "ascendant", "149.9")) << lines[12];
    EXPECT_TRUE(SixDecimals(lines[13], "midheaven", "54.3")) << lines[13];
    EXPECT_EQ(lines[14], "  \"sect\": \"day\",");
    // By day, Fortune is Ascendant + Moon - Sun: about 149.9 + 261.2 - 82.9 = 328.2. Spirit swaps
    // the two lights: 149.9 + 82.9 - 261.2 = -28.4, which becomes 331.6 once 360 is added.
    EXPECT_TRUE(SixDecimals(lines[15], "fortune", "328.2")) << lines[15];
    EXPECT_TRUE(SixDecimals(lines[16], "spirit", "331.6")) << lines[16];
    // Signs are 30 degrees wide, so 328.2 falls in Aquarius (300 to 330) and 331.6 in Pisces (330
    // to 360). The lots are only a few degrees apart but on either side of a sign boundary.
    EXPECT_EQ(lines[17], "  \"fortune_sign\": \"Aquarius\",");
    EXPECT_EQ(lines[18], "  \"spirit_sign\": \"Pisces\",");
    EXPECT_EQ(lines[19].rfind("  \"planets\": [{\"name\": \"Sun\", \"longitude\": 82.92", 0), 0u)
        << lines[19];
    EXPECT_EQ(lines[20].rfind("  \"nodes\": {\"kind\": \"mean\", \"north\": {", 0), 0u)
        << lines[20];
    // Houses are whole signs counted from the Ascendant's sign: 149.9 is still in Leo, which ends
    // at 150, so Leo is house 1.
    EXPECT_EQ(lines[21].rfind("  \"houses\": [{\"house\": 1, \"sign\": \"Leo\"}, ", 0), 0u)
        << lines[21];
    // The last key has no comma after it, as JSON requires, so this line is compared in full.
    EXPECT_EQ(lines[22],
              "  \"sect_roles\": {\"benefic_of_sect\": \"Jupiter\", \"malefic_of_sect\": "
              "\"Saturn\", \"benefic_contrary\": \"Venus\", \"malefic_contrary\": \"Mars\"}");
    EXPECT_EQ(lines[23], "}");
}

// The planets of the 1946 birth by day: the Sun at 22°55′ Gemini, in the 11th from a Leo
// Ascendant and the 5th from Fortune in Aquarius, in its own face (Gemini 20° to 30°) and
// above the horizon by day.
TEST(ChartCommand, PlanetsWithHousesDignitiesAndSect) {
    const CommandRun run = RunChart(With(kQueens, {"--format", "json"}));
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    ASSERT_EQ(lines.size(), 24u) << run.out;
    const std::string& planets = lines[19];
    // Each name is searched for with its quotes and its "name" key, so the match is a planet's own
    // entry. The loop checks presence, not order.
    for (const char* name : {"\"Sun\"", "\"Moon\"", "\"Mercury\"", "\"Venus\"", "\"Mars\"",
                             "\"Jupiter\"", "\"Saturn\""}) {
        EXPECT_NE(planets.find(std::string("{\"name\": ") + name), std::string::npos) << name;
    }
    // The Sun's 82.92 less the 60 degrees before Gemini is 22.92, and 0.92 of a degree is 55
    // minutes. The escapes spell the degree and minute signs.
    EXPECT_NE(planets.find("\"sign\": \"Gemini\", \"degree\": \"22\u00b055\u2032\""),
              std::string::npos)
        << planets;
    EXPECT_NE(
        planets.find("\"house\": 11, \"from_fortune\": 5, \"dignities\": [\"face\"], \"sect\": "
                     "\"day\", \"of_sect\": true, \"in_sect_hemisphere\": true, "
                     "\"role\": null"),
        std::string::npos)
        << planets;
    // The outer planets are left out unless asked for, and the second run below asks for them.
    // That run uses text output, so it reads the lines through Value instead of by index.
    EXPECT_EQ(planets.find("Uranus"), std::string::npos);
    const CommandRun outer = RunChart(With(kQueens, {"--outer-planets", "--nodes", "true"}));
    ASSERT_EQ(outer.exitCode, kExitOk) << outer.err;
    EXPECT_NE(Value(outer.out, "planets").find(", Pluto "), std::string::npos) << outer.out;
    EXPECT_EQ(Value(outer.out, "nodes").rfind("true, north ", 0), 0u) << outer.out;
}

TEST(ChartCommand, TextHasTheSameKeysInOrder) {
    const CommandRun run = RunChart(kQueens);
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    std::vector<std::string> keys;
    for (const std::string& line : TextLines(run.out)) {
        // Cuts at the first colon, since values such as times contain colons too. A line with no
        // colon would be kept whole and so fail the comparison with the expected keys.
        keys.push_back(line.substr(0, line.find(':')));
    }
    const std::vector<std::string> expected = {
        "place",       "latitude",       "longitude",     "zone",      "zone_abbreviation",
        "zone_offset", "universal_time", "julian_day_ut", "ephemeris", "sun",
        "moon",        "ascendant",      "midheaven",     "sect",      "fortune",
        "spirit",      "fortune_sign",   "spirit_sign",   "planets",   "nodes",
        "houses",      "sect_roles"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Value(run.out, "universal_time"), "1946-06-14T14:54:00Z");
}

TEST(ChartCommand, PlaceQueryTakesTheMostPopulousAndSaysSo) {
    const CommandRun run =
        RunChart({"--date", "1990-5-1", "--time", "08:15:30", "--place", "Zürich"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(Value(run.out, "place"), "Zürich, Zurich, Switzerland");
    EXPECT_EQ(Value(run.out, "zone"), "Europe/Zurich");
    EXPECT_EQ(Value(run.out, "zone_abbreviation"), "CEST");
    EXPECT_EQ(Value(run.out, "universal_time"), "1990-05-01T06:15:30Z");
    // The choice among several matches is reported in the error text, so the output holds only the
    // chart's keys. The run still ends with kExitOk.
    EXPECT_NE(run.err.find("took Zürich, Zurich, Switzerland"), std::string::npos);
}

TEST(ChartCommand, ZoneOverridesThePlacesZone) {
    const CommandRun run =
        RunChart({"--date", "1990-5-1", "--time", "08:15", "--place", "Zurich", "--zone", "UT"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(Value(run.out, "zone_offset"), "+00:00:00");
    // The clock time passes through unchanged because the given zone is used. With the zone of
    // Zurich, in summer time at +02:00, it would have been 06:15.
    EXPECT_EQ(Value(run.out, "universal_time"), "1990-05-01T08:15:00Z");
}

TEST(ChartCommand, LocalMeanTimeOfTheBirthPlace) {
    const CommandRun run = RunChart({"--date", "1879-3-14", "--time", "11:30", "--latitude", "48.4",
                                     "--longitude", "9.99", "--zone", "Europe/Berlin"});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(Value(run.out, "zone_abbreviation"), "LMT");
    // The offset comes from the birth longitude and not from Berlin's own mean time: 9.99 degrees
    // at 240 seconds each is 2397.6 seconds, or 39 minutes 57.6 seconds, rounded to 39:58.
    EXPECT_EQ(Value(run.out, "zone_offset"), "+00:39:58");
}

TEST(ChartCommand, FoldChoosesAReadingOfADoubledHour) {
    const std::vector<std::string> doubled = {"--date",     "2021-10-31",   "--time",      "02:30",
                                              "--latitude", "52.5",         "--longitude", "13.4",
                                              "--zone",     "Europe/Berlin"};
    // Without --fold the command refuses to guess. 02:30 is 00:30 UT while summer time still runs
    // and 01:30 UT after the clocks go back, an hour apart.
    const CommandRun refused = RunChart(doubled);
    EXPECT_EQ(refused.exitCode, kExitFailure);
    EXPECT_NE(refused.err.find("occurs twice"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    const CommandRun later = RunChart(With(doubled, {"--fold", "later"}));
    ASSERT_EQ(later.exitCode, kExitOk) << later.err;
    EXPECT_EQ(Value(later.out, "zone_abbreviation"), "CET");
    EXPECT_EQ(Value(later.out, "universal_time"), "2021-10-31T01:30:00Z");
}

// Clocks after tzdata's listed changes, and local mean time on the zone's side of the date
// line: each key as the chart prints it.
struct ClockCall {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    // Only the keys listed are compared, so a row may check as few as it needs.
    std::vector<std::pair<std::string, std::string>> values;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ClockCall. Without it, failures would show the parameter as raw bytes.
void PrintTo(const ClockCall& call, std::ostream* out) {
    *out << call.name;
}

class ChartCommandClocks : public ::testing::TestWithParam<ClockCall> {};

TEST_P(ChartCommandClocks, KeysAsPrinted) {
    const ClockCall& call = GetParam();
    const CommandRun run = RunChart(call.args);
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    for (const auto& [key, value] : call.values) {
        EXPECT_EQ(Value(run.out, key), value) << key;
    }
}

// In the two mean time rows the zone's side of the date line decides the sign of the offset.
// Juneau's 134.41972 west is counted as 225.58028 east, which at 240 seconds a degree is 54139
// seconds, or +15:02:19. Counting westward would put universal time a full day later. For
// Auckland, May is winter, hence standard time at +12:00.
INSTANTIATE_TEST_SUITE_P(
    Clocks, ChartCommandClocks,
    ::testing::Values(
        ClockCall{"NewYorkSummerAfter2037",
                  {"--date", "2050-7-1", "--time", "12:00", "--latitude", "40.7", "--longitude",
                   "-74", "--zone", "America/New_York"},
                  {{"zone_abbreviation", "EDT"},
                   {"zone_offset", "-04:00:00"},
                   {"universal_time", "2050-07-01T16:00:00Z"}}},
        ClockCall{"AucklandWinterAfter2037",
                  {"--date", "2043-5-16", "--time", "13:34:53", "--latitude", "-41.28664",
                   "--longitude", "174.77557", "--zone", "Pacific/Auckland"},
                  {{"zone_abbreviation", "NZST"},
                   {"zone_offset", "+12:00:00"},
                   {"universal_time", "2043-05-16T01:34:53Z"}}},
        // +12:19:11.568, the mean time of 175.2018 degrees west on Tonga's side of the date line.
        ClockCall{"TongatapuMeanTime",
                  {"--date", "1842-6-18", "--time", "23:12:01", "--latitude", "-21.13938",
                   "--longitude", "-175.2018", "--zone", "Pacific/Tongatapu"},
                  {{"zone_abbreviation", "LMT"},
                   {"zone_offset", "+12:19:12"},
                   {"universal_time", "1842-06-18T10:52:49Z"},
                   {"fortune_sign", "Scorpio"}}},
        ClockCall{"JuneauRussianMeanTime",
                  {"--date", "1825-5-8", "--time", "19:51:11", "--latitude", "58.30194",
                   "--longitude", "-134.41972", "--zone", "America/Juneau"},
                  {{"zone_abbreviation", "LMT"},
                   {"zone_offset", "+15:02:19"},
                   {"universal_time", "1825-05-08T04:48:52Z"}}}),
    [](const ::testing::TestParamInfo<ClockCall>& info) { return std::string(info.param.name); });

TEST(ChartCommand, UnreversedLotsByNight) {
    const std::vector<std::string> night = {"--date",     "2000-1-1", "--time",      "00:00",
                                            "--latitude", "51.5",     "--longitude", "0",
                                            "--zone",     "UT"};
    // At night the formulas for the two lots change places unless --no-reverse-at-night is given.
    // One run's Fortune must therefore be the other's Spirit, which needs no fixed longitudes
    // here. The printed texts are compared, so they must agree to the last decimal.
    const CommandRun reversed = RunChart(night);
    const CommandRun unreversed = RunChart(With(night, {"--no-reverse-at-night"}));
    ASSERT_EQ(reversed.exitCode, kExitOk) << reversed.err;
    ASSERT_EQ(unreversed.exitCode, kExitOk) << unreversed.err;
    EXPECT_EQ(Value(reversed.out, "sect"), "night");
    EXPECT_EQ(Value(reversed.out, "fortune"), Value(unreversed.out, "spirit"));
    EXPECT_EQ(Value(reversed.out, "spirit"), Value(unreversed.out, "fortune"));
}

struct FailingCall {
    const char* name;
    std::vector<std::string> args;
    // kExitUsage marks a wrong call, such as clashing options or an unknown choice for --fold,
    // --format or --nodes. kExitFailure marks a well-formed call whose values cannot give a chart,
    // including a latitude or time that cannot be read.
    int exitCode;
    // A part of the error text that must appear; the rest of the text may differ.
    const char* message;
};

void PrintTo(const FailingCall& call, std::ostream* out) {
    *out << call.name;
}

class ChartCommandFails : public ::testing::TestWithParam<FailingCall> {};

TEST_P(ChartCommandFails, WithAClearMessageAndNoOutput) {
    const FailingCall& call = GetParam();
    const CommandRun run = RunChart(call.args);
    EXPECT_EQ(run.exitCode, call.exitCode);
    // A failed call must leave the output empty, so that a script reading it does not take half a
    // chart for a result.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(call.message), std::string::npos) << run.err;
}

// A date and time without a location; each row adds the location or leaves it out. It is defined
// above the table that uses it because objects in one source file are initialised in order.
const std::vector<std::string> kDate = {"--date", "2000-6-1", "--time", "12:00"};

// --fold does not rescue a skipped time, as the SkippedTime row shows. In SkippedLeavingMeanTime,
// 91.1 degrees east gives mean time +06:04:24, so moving to +08:00 jumps 1:55:36, from 21:58:41 to
// 23:54:17, and 23:30 falls in the gap. In SkippedDay, noon on a day the zone dropped is 22:00 UT
// that day at -10, or 22:00 UT the day before at +14.
INSTANTIATE_TEST_SUITE_P(
    Errors, ChartCommandFails,
    ::testing::Values(
        FailingCall{"UnknownPlace", With(kDate, {"--place", "Xyzzyqwv"}), kExitFailure,
                    "No place matches 'Xyzzyqwv'\n"},
        FailingCall{"EmptyPlace", With(kDate, {"--place", " "}), kExitFailure,
                    "The place query is empty\n"},
        FailingCall{"LatitudeBeyond90",
                    With(kDate, {"--latitude", "90.5", "--longitude", "0", "--zone", "UT"}),
                    kExitFailure, "The latitude must lie between -90 and 90 degrees, not 90.5"},
        FailingCall{"LongitudeBeyond180",
                    With(kDate, {"--latitude", "0", "--longitude", "-181", "--zone", "UT"}),
                    kExitFailure, "The longitude must lie between -180 and 180 degrees"},
        FailingCall{"LatitudeNotANumber",
                    With(kDate, {"--latitude", "north", "--longitude", "0", "--zone", "UT"}),
                    kExitFailure, "'north' is not a latitude in decimal degrees"},
        FailingCall{"UnknownZone",
                    With(kDate, {"--latitude", "0", "--longitude", "0", "--zone", "Moon/Base"}),
                    kExitFailure, "Unknown time zone 'Moon/Base'"},
        FailingCall{"SkippedTime",
                    {"--date", "2021-3-28", "--time", "02:30", "--latitude", "52.5", "--longitude",
                     "13.4", "--zone", "Europe/Berlin", "--fold", "later"},
                    kExitFailure,
                    "does not exist in Europe/Berlin"},
        FailingCall{"SkippedHourAfter2037",
                    {"--date", "2040-3-11", "--time", "02:30", "--latitude", "40.7", "--longitude",
                     "-74", "--zone", "America/New_York"},
                    kExitFailure,
                    "The local time 02:30 on 2040-03-11 does not exist in America/New_York"},
        FailingCall{"SkippedLeavingMeanTime",
                    {"--date", "1900-12-31", "--time", "23:30", "--latitude", "29.65",
                     "--longitude", "91.1", "--zone", "Asia/Shanghai"},
                    kExitFailure,
                    "the clocks went forward from 21:58:41 to 23:54:17 (LMT to CST)"},
        FailingCall{"SkippedDay",
                    {"--date", "2011-12-30", "--time", "12:00", "--latitude", "-13.83333",
                     "--longitude", "-171.76666", "--zone", "Pacific/Apia"},
                    kExitFailure,
                    "Read as -10 it is 22:00 UT on 2011-12-30, read as +14 22:00 UT on "
                    "2011-12-29."},
        FailingCall{"OutsideTheEphemeris",
                    {"--date", "3500-1-1", "--time", "12:00", "--latitude", "0", "--longitude", "0",
                     "--zone", "UT"},
                    kExitFailure,
                    "lies outside the ephemeris"},
        FailingCall{"BadTime",
                    {"--date", "2000-1-1", "--time", "7:33 pm", "--latitude", "0", "--longitude",
                     "0", "--zone", "UT"},
                    kExitFailure,
                    "'7:33 pm' is not a time HH:MM or HH:MM:SS"},
        FailingCall{"NoPlace", kDate, kExitUsage, "give --place, or --latitude"},
        FailingCall{"PlaceAndCoordinates",
                    With(kDate, {"--place", "Paris", "--latitude", "1", "--longitude", "2"}),
                    kExitUsage, "not both"},
        FailingCall{"BadFold", With(kDate, {"--place", "Paris", "--fold", "both"}), kExitUsage,
                    "--fold must be earlier or later"},
        FailingCall{"BadFormat", With(kDate, {"--place", "Paris", "--format", "csv"}), kExitUsage,
                    "--format must be text or json"},
        FailingCall{"BadNodes", With(kDate, {"--place", "Paris", "--nodes", "osculating"}),
                    kExitUsage, "--nodes must be mean or true, not 'osculating'"}),
    [](const ::testing::TestParamInfo<FailingCall>& info) { return std::string(info.param.name); });

TEST(PlacesCommand, TextAndJsonMostPopulousFirst) {
    const CommandRun text = RunPlaces({"London", "--limit", "3"});
    ASSERT_EQ(text.exitCode, kExitOk) << text.err;
    const std::vector<std::string> lines = TextLines(text.out);
    ASSERT_EQ(lines.size(), 3u);
    // The seven tab-separated fields are name, region, country, latitude, longitude, zone and
    // population.
    EXPECT_EQ(lines[0],
              "London\tEngland\tUnited Kingdom\t51.50853\t-0.12574\tEurope/London\t7556900");
    EXPECT_EQ(lines[1].rfind("London\tOntario\tCanada\t", 0), 0u) << lines[1];
    const CommandRun json = RunPlaces({"--format", "json", "Zurich"});
    ASSERT_EQ(json.exitCode, kExitOk) << json.err;
    // The query without the umlaut finds "Zürich", and the output keeps the accented spelling.
    // Only the start of the text is compared, and the comma after the first object shows that
    // further matches follow.
    EXPECT_EQ(json.out.find("[\n  {\"name\": \"Zürich\", \"region\": \"Zurich\", "
                            "\"country\": \"Switzerland\", \"latitude\": 47.36667, "
                            "\"longitude\": 8.55, \"zone\": \"Europe/Zurich\", "
                            "\"population\": 341730},\n"),
              0u)
        << json.out;
}

// Places the older, smaller place list lacked or could not spell: each is found first, with the
// zone of its clocks.
TEST(PlacesCommand, FindsTownsAndVillagesWithTheirZones) {
    struct Expected {
        const char* query;
        const char* name;
        const char* country;
        const char* zone;
    };
    for (const Expected& expected : {
             Expected{"Singapore", "Singapore", "Singapore", "Asia/Singapore"},
             Expected{"Gibraltar", "Gibraltar", "Gibraltar", "Europe/Gibraltar"},
             Expected{"Nouakchott", "Nouakchott", "Mauritania", "Africa/Nouakchott"},
             Expected{"Puerto Montt", "Puerto Montt", "Chile", "America/Santiago"},
             Expected{"Grindelwald", "Grindelwald", "Switzerland", "Europe/Zurich"},
             Expected{"Lerwick", "Lerwick", "United Kingdom", "Europe/London"},
             Expected{"Koln", "Köln", "Germany", "Europe/Berlin"},
         }) {
        const CommandRun run = RunPlaces({expected.query, "--limit", "1"});
        ASSERT_EQ(run.exitCode, kExitOk) << expected.query << ": " << run.err;
        const std::vector<std::string> lines = TextLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << run.out;
        std::vector<std::string> fields;
        // Splits on tabs and keeps empty fields, so the positions stay fixed. After the last tab,
        // find returns npos; the length passed to substr is then larger than what remains and is
        // cut to the end of the line, and the loop stops once that field is stored.
        for (std::size_t start = 0;;) {
            const std::size_t tab = lines[0].find('\t', start);
            fields.push_back(lines[0].substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        ASSERT_EQ(fields.size(), 7u) << lines[0];
        EXPECT_EQ(fields[0], expected.name);
        EXPECT_EQ(fields[2], expected.country) << expected.query;
        EXPECT_EQ(fields[5], expected.zone) << expected.query;
        // stoul throws if the population is not a number, which GoogleTest also reports as a
        // failure.
        EXPECT_GE(std::stoul(fields[6]), 1000u) << expected.query;
    }
}

TEST(PlacesCommand, Errors) {
    const CommandRun none = RunPlaces({"Xyzzyqwv"});
    EXPECT_EQ(none.exitCode, kExitFailure);
    EXPECT_EQ(none.err, "No place matches 'Xyzzyqwv'\n");
    // An empty query is a failed search, while no query at all, on the next line, is a wrong call.
    // Exactly one query is accepted, so two names are refused as well.
    EXPECT_EQ(RunPlaces({""}).exitCode, kExitFailure);
    EXPECT_EQ(RunPlaces({}).exitCode, kExitUsage);
    EXPECT_EQ(RunPlaces({"Paris", "Rome"}).exitCode, kExitUsage);
    EXPECT_EQ(RunPlaces({"Paris", "--limit", "0"}).exitCode, kExitUsage);
    EXPECT_EQ(RunPlaces({"Paris", "--format", "xml"}).exitCode, kExitUsage);
}

TEST(PeriodsCommandLot, TheLotsSignStartsTheListing) {
    const std::vector<std::string> birth = {
        "--date",      "1946-6-14", "--time", "10:54:00 AM",      "--latitude",  "40.7",
        "--longitude", "-73.83",    "--zone", "America/New_York", "--long-names"};
    const CommandRun fortune = RunPeriods(With(birth, {"--lot", "fortune"}));
    ASSERT_EQ(fortune.exitCode, kExitOk) << fortune.err;
    // The listing's first period is on the fourth line. Its sign is the one the chart gives for
    // the same birth: Aquarius for Fortune and, below, Pisces for Spirit.
    EXPECT_EQ(TextLines(fortune.out)[3], "Aquarius major and sub begin 6/14/1946");
    const CommandRun spirit = RunPeriods(With(birth, {"--lot", "spirit"}));
    ASSERT_EQ(spirit.exitCode, kExitOk) << spirit.err;
    EXPECT_EQ(TextLines(spirit.out)[3], "Pisces major and sub begin 6/14/1946");
}

TEST(PeriodsCommandLot, WrongCombinations) {
    const std::vector<std::string> birth = {"--date", "1946-6-14", "--time", "10:54"};
    // A lot needs a location for its Ascendant, and a location without a lot is refused in the
    // next case. These cases compare only the exit code, not the message, so they do not show
    // which rule refused the call.
    EXPECT_EQ(RunPeriods(With(birth, {"--lot", "fortune"})).exitCode, kExitUsage);
    EXPECT_EQ(RunPeriods(With(birth, {"--place", "Paris"})).exitCode, kExitUsage);
    // The starting sign may come from a lot or from --sign, but not from both.
    EXPECT_EQ(
        RunPeriods(With(birth, {"--place", "Paris", "--lot", "fortune", "--sign", "Leo"})).exitCode,
        kExitUsage);
    // Every lot of the chart is known; another name is a wrong call.
    EXPECT_EQ(RunPeriods(With(birth, {"--place", "Paris", "--lot", "amor"})).exitCode, kExitUsage);
    EXPECT_EQ(RunPeriods(With(birth, {"--place", "Paris", "--lot", "eros", "--lots", "spirit",
                                      "--at", "2000-1-1"}))
                  .exitCode,
              kExitUsage);
    EXPECT_EQ(RunPeriods(With(birth, {"--place", "Paris", "--lots", "eros"})).exitCode, kExitUsage);
    // The options fit together here, so the call gets as far as the place search and ends with
    // kExitFailure instead of kExitUsage, with the same message as the places command.
    const CommandRun unknown = RunPeriods(With(birth, {"--place", "Xyzzyqwv", "--lot", "spirit"}));
    EXPECT_EQ(unknown.exitCode, kExitFailure);
    EXPECT_EQ(unknown.err, "No place matches 'Xyzzyqwv'\n");
    EXPECT_EQ(unknown.out, "");
}

}  // namespace
}  // namespace kalvero::cli
