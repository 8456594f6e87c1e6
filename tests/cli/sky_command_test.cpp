// "sky" runs in-process on a fixed clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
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

// Both the text and the JSON test check against this order, so a new key has to be entered at the
// place where the command prints it. The JSON test also relies on minutes_remaining being last.
const std::vector<std::string> kKeys = {
    "julian_day",     "local_time",         "universal_time",     "gst_hours",
    "lst_hours",      "gst_meeus_hours",    "sun_longitude",      "mean_obliquity",
    "true_obliquity", "nutation_longitude", "nutation_obliquity", "mean_ramc",
    "true_ramc",      "midheaven",          "ascendant",          "vertex",
    "weekday",        "planetary_hour",     "hour_ruler",         "day_ruler",
    "hour_begins",    "hour_ends",          "minutes_elapsed",    "minutes_remaining"};

using kalvero::testing::CommandRun;

// The "key: value" lines of the text output, in order.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& out) {
    // A list of pairs rather than a map, because the order of the lines is itself under test.
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first colon followed by a space, so the colons inside a time are left
        // alone: "local_time: 7:33:46 AM" gives "local_time" and "7:33:46 AM". A line without the
        // separator becomes a key with an empty value.
        const auto colon = line.find(": ");
        lines.emplace_back(line.substr(0, colon),
                           colon == std::string::npos ? "" : line.substr(colon + 2));
    }
    return lines;
}

// For lookups by name where order doesn't matter. If a key were printed twice, the later value
// would replace the earlier one.
std::map<std::string, std::string> Values(const std::string& out) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : Lines(out)) {
        values[key] = value;
    }
    return values;
}

// Digits of a decimal number from its first non-zero digit on, without the exponent.
int SignificantDigits(const std::string& number) {
    // The exponent is cut off first, since its digits say nothing about precision. Without an "e"
    // the search gives npos and substr keeps the whole number.
    const std::string mantissa = number.substr(0, number.find_first_of("eE"));
    int digits = 0;
    bool started = false;
    for (const char ch : mantissa) {
        // Leading zeros only place the decimal point: -0.000280708837346 has 12 significant
        // digits. Zeros after the first non-zero digit do count, so 10.05 has 4, and a plain 0 has
        // none.
        if (ch >= '1' && ch <= '9') {
            started = true;
        }
        if (started && ch >= '0' && ch <= '9') {
            ++digits;
        }
    }
    return digits;
}

class SkyCommandTest : public ::testing::Test {
  protected:
    // As a member it lasts for the whole test, not for one command. Several runs in a test
    // therefore follow one another under the same guard, and a setting that one run left changed
    // would reach the next.
    kalvero::testing::SharedSettingsGuard settings_;

    CommandRun Run(const std::vector<std::string>& args) {
        // The clock is declared further down, which is allowed because member function bodies are
        // compiled as if after the whole class.
        return kalvero::testing::RunCommand(RunSkyCommand, args, clock_);
    }

    // 2026-12-14 09:15:00: a clock far from every date the tests enter.
    rtl::FixedClock clock_{rtl::EncodeDate(2026, 12, 14) + rtl::EncodeTime(9, 15, 0, 0)};
};

// Month first, as in the American style. Tests that use it give no --style and so depend on that
// being the style in force.
const std::vector<std::string> kStoredMoment = {"--date", "2/24/2016", "--time", "7:33:46 AM"};

TEST_F(SkyCommandTest, PrintsEveryKeyInOrder) {
    const CommandRun outcome = Run(kStoredMoment);
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // Collecting the keys and comparing whole lists catches a missing, extra or misplaced key in
    // one check.
    std::vector<std::string> keys;
    for (const auto& [key, value] : Lines(outcome.out)) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, kKeys);
}

// Several rows hang together and can be checked by hand. The place is 76.510833 degrees west, or
// 5.100722 hours, so 17.804523 sidereal hours at Greenwich become 12.703801 here, and 15 times
// that is the mean RAMC of 190.557. The true obliquity is the mean one plus its nutation:
// 23.4371813 - 0.0024340 = 23.4347473.
TEST_F(SkyCommandTest, ComputesTheMomentAtTheStartingPlace) {
    // 2016-02-24 7:33:46 universal time at 43N27 19, 76W30 39; values of the published
    // formulas, worked independently.
    const struct {
        const char* key;
        double expected;
    } rows[] = {
        {"julian_day", 2457442.8151157405},
        {"gst_hours", 17.804523196},
        {"lst_hours", 12.7038009738},
        {"gst_meeus_hours", 17.8045487177},
        {"sun_longitude", 335.121055295},
        {"mean_obliquity", 23.4371812987},
        {"true_obliquity", 23.4347472865},
        {"nutation_longitude", -0.000280708837346},
        {"nutation_obliquity", -0.0024340121899},
        {"mean_ramc", 190.557014607},
        {"true_ramc", 190.556757058},
        {"midheaven", 191.481625976},
        {"ascendant", 258.013279607},
        {"vertex", 120.878034206},
    };
    const CommandRun outcome = Run(kStoredMoment);
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const auto values = Values(outcome.out);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // A key that wasn't printed makes at() throw, which fails the test instead of comparing
        // with an empty text.
        const std::string& text = values.at(row.key);
        // The tolerance grows with the value: about 3.4e-7 for the Sun at 335 degrees. The added 1
        // keeps it near 1e-9 for the tiny nutation values, where a purely relative limit would
        // almost vanish.
        EXPECT_NEAR(std::strtod(text.c_str(), nullptr), row.expected,
                    1e-9 * (1.0 + std::abs(row.expected)));
        // Guards the printed precision separately, as a value cut to a few digits could still come
        // close enough to pass for some rows.
        EXPECT_GE(SignificantDigits(text), 10) << text;
    }
    // No zone is given, so local and universal time are the same.
    EXPECT_EQ(values.at("local_time"), "7:33:46 AM");
    EXPECT_EQ(values.at("universal_time"), "7:33:46 AM");
    EXPECT_EQ(values.at("weekday"), "Wednesday");
}

TEST_F(SkyCommandTest, PlanetaryHourFromTheHandedOverSunTimes) {
    std::vector<std::string> args = kStoredMoment;
    // The four times are the sunrise, the sunset, the next sunrise and the previous sunset, in the
    // order that the help text gives.
    args.insert(args.end(), {"--sun-times", "6:30 AM", "5:45 PM", "6:29 AM", "5:44 PM"});
    const CommandRun outcome = Run(args);
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const auto values = Values(outcome.out);
    // Day hours of 56 min 15 s from 6:30; 7:33:46 lies in the second, Wednesday's day ruler
    // Mercury rules the first, the Moon the second.
    EXPECT_EQ(values.at("planetary_hour"), "2");
    EXPECT_EQ(values.at("hour_ruler"), "Moon");
    EXPECT_EQ(values.at("day_ruler"), "Mercury");
    // From 6:30 to 17:45 is 675 minutes, a twelfth of which is 56 min 15 s. One such hour after
    // 6:30 is 7:26:15, and two are 8:22:30.
    EXPECT_EQ(values.at("hour_begins"), "7:26:15 AM");
    EXPECT_EQ(values.at("hour_ends"), "8:22:30 AM");
    // Both minute counts are cut down, not rounded: 7 min 31 s gives 7 and 48 min 44 s gives 48.
    // They therefore add up to 55, although the hour is longer than 56 minutes.
    EXPECT_EQ(values.at("minutes_elapsed"), "7");
    EXPECT_EQ(values.at("minutes_remaining"), "48");
}

// With no daylight the night covers all 24 hours, and a twelfth of it is two hours. Counted from
// midnight, 7:33:46 lies in the fourth, from 6:00 to 8:00.
TEST_F(SkyCommandTest, WithoutSunTimesTheWholeDayIsNight) {
    const auto values = Values(Run(kStoredMoment).out);
    EXPECT_EQ(values.at("planetary_hour"), "4");
    EXPECT_EQ(values.at("hour_begins"), "6:00:00 AM");
    EXPECT_EQ(values.at("hour_ends"), "8:00:00 AM");
    EXPECT_EQ(values.at("day_ruler"), "Mercury");
}

TEST_F(SkyCommandTest, ReadsTheDateInEachStyleAndRestoresTheOrder) {
    const struct {
        const char* style;
        const char* date;
    } rows[] = {{"american", "2/24/2016"}, {"european", "24/2/2016"}, {"scientific", "2016/2/24"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        const CommandRun outcome =
            Run({"--date", row.date, "--time", "7:33:46 AM", "--style", row.style});
        ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
        // Compared as text, so the three spellings must give the same printed number to the last
        // digit.
        EXPECT_EQ(Values(outcome.out).at("julian_day"), "2457442.81511574");
        // Checked after each run while the fixture's guard is still alive, so it is the command
        // that has to put the order back. If the European style stayed in force, the tests that
        // type 2/24/2016 would be misread.
        EXPECT_EQ(astro::GetDateStyle(), calendar::DateStyle::American);
    }
}

TEST_F(SkyCommandTest, TheZoneIsAppliedBeforeTheLocalTime) {
    const auto atGreenwich = Values(Run(kStoredMoment).out);
    // Zones count hours west of Greenwich as positive: universal time is local time plus the zone,
    // here 2:33:46 + 5 hours = 7:33:46, the moment of the run above.
    const CommandRun outcome = Run({"--date", "2/24/2016", "--time", "2:33:46 AM", "--zone", "5"});
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const auto west = Values(outcome.out);
    EXPECT_EQ(west.at("local_time"), "2:33:46 AM");
    EXPECT_EQ(west.at("universal_time"), "7:33:46 AM");
    // Compared with a tolerance, because reaching the moment by adding a zone can differ from
    // typing it directly in the last digits.
    EXPECT_NEAR(std::strtod(west.at("gst_hours").c_str(), nullptr),
                std::strtod(atGreenwich.at("gst_hours").c_str(), nullptr), 1e-7);
}

// The local date is read by the calendar in force on that date, and the zone is applied to
// its Julian day: 4 October 1582 at 23:30 one hour west is 5 October by the universal clock,
// which the Julian calendar reckons, and the next day was Friday 15 October.
TEST_F(SkyCommandTest, AZoneCarryingTheUniversalDateAcrossTheReform) {
    // The first row in numbers: 4 October at 23:30 is Julian day 2299160.479167, and one hour more
    // makes 2299160.520833. The last two rows use a zone of exactly 24 hours either way, the
    // largest that is accepted.
    const struct {
        const char* zone;
        const char* time;
        const char* julianDay;
        const char* universalTime;
        const char* weekday;
    } rows[] = {
        {"1", "23:30", "2299160.52083333", "12:30:00 AM", "Thursday"},
        {"-1", "0:30", "2299160.47916667", "11:30:00 PM", "Friday"},
        {"24", "12:00", "2299161", "12:00:00 PM", "Thursday"},
        {"-24", "12:00", "2299160", "12:00:00 PM", "Friday"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("zone ") + row.zone);
        // The date isn't in the table but follows from the expected weekday: Thursday rows start
        // on 4 October and Friday rows on 15 October. Wrapping one side in std::string makes this
        // compare the letters and not two pointers.
        const char* date = row.weekday == std::string("Thursday") ? "1582/10/4" : "1582/10/15";
        const CommandRun outcome =
            Run({"--date", date, "--style", "scientific", "--time", row.time, "--zone", row.zone});
        ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
        const auto values = Values(outcome.out);
        EXPECT_EQ(values.at("julian_day"), row.julianDay);
        EXPECT_EQ(values.at("universal_time"), row.universalTime);
        // The weekday belongs to the local date. In the first row it stays Thursday although the
        // universal clock has already passed midnight.
        EXPECT_EQ(values.at("weekday"), row.weekday);
    }
}

TEST_F(SkyCommandTest, ThePlaceMovesTheLocalSiderealTime) {
    const CommandRun outcome = Run({"--date", "2/24/2016", "--time", "7:33:46 AM", "--latitude",
                                    "51N30 0", "--longitude", "0E0 0"});
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const auto values = Values(outcome.out);
    // At longitude zero there is nothing to add to the Greenwich value, so the two must agree even
    // as printed text.
    EXPECT_EQ(values.at("lst_hours"), values.at("gst_hours"));
    // Guards against the place options being read but not used for the angles.
    EXPECT_NE(values.at("ascendant"), Values(Run(kStoredMoment).out).at("ascendant"));
}

TEST_F(SkyCommandTest, JsonHoldsTheSameKeysAsOneObject) {
    std::vector<std::string> args = kStoredMoment;
    args.insert(args.end(), {"--format", "json"});
    const CommandRun outcome = Run(args);
    ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const std::string& json = outcome.out;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    // Every key must be found beyond the one before it. Zero works as the start because the
    // opening brace takes position 0, so even the first key lies after it.
    std::size_t previous = 0;
    for (const std::string& key : kKeys) {
        // Including the quotes and the colon means that a key is matched, not the same word inside
        // a value.
        const std::size_t at = json.find("\"" + key + "\": ");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_NE(json.find("\"julian_day\": 2457442.81511574,"), std::string::npos);
    EXPECT_NE(json.find("\"weekday\": \"Wednesday\","), std::string::npos);
    EXPECT_NE(json.find("\"planetary_hour\": 4,"), std::string::npos);
    // The newline directly after the number shows that no comma follows the last key. The value
    // fits the night hour that ends at 8:00: 26 min 14 s remain, cut to 26.
    EXPECT_NE(json.find("\"minutes_remaining\": 26\n"), std::string::npos);
}

// Shared by the rows whose zone can be read as a number but lies out of range. The row with "five"
// isn't a number at all and gets a different message.
constexpr const char* kZoneMessage = "Time zone must be between -24 and +24 hrs\n";

// Covers text that can't be read as well as readable values just past a limit, such as 90S0 1, one
// second beyond the pole, or 45N60 0, where the minutes have to stay below 60. In the last row
// three inputs are wrong at once: all three are reported, zone first, then date, then time,
// whatever order they were typed in.
TEST_F(SkyCommandTest, EveryUnreadableTextIsReportedAndNothingPrinted) {
    const struct {
        std::vector<std::string> extra;
        const char* date;
        const char* time;
        const char* message;
    } rows[] = {
        {{}, "2/30x/2016", "7:33:46 AM", "'2/30x/2016' is not a valid date\n"},
        {{}, "2/24", "7:33:46 AM", "'2/24' is not a valid date\n"},
        {{}, "2/24/2016", "25:00", "'25:00' is not a valid time\n"},
        {{"--latitude", "43X27 19"},
         "2/24/2016",
         "7:33:46 AM",
         "'43X27 19' is not a valid latitude\n"},
        {{"--latitude", "43N"}, "2/24/2016", "7:33:46 AM", "'43N' is not a valid latitude\n"},
        {{"--longitude", "76Q30 39"},
         "2/24/2016",
         "7:33:46 AM",
         "'76Q30 39' is not a valid longitude\n"},
        {{"--zone", "five"},
         "2/24/2016",
         "7:33:46 AM",
         "'five' is not a valid floating point value\n"},
        {{"--zone", "1e308"}, "2/24/2016", "7:33:46 AM", kZoneMessage},
        {{"--zone", "1e8"}, "2/24/2016", "12:00", kZoneMessage},  // beyond a day
        {{"--zone", "-50"}, "2/24/2016", "12:00", kZoneMessage},
        {{"--zone", "24.01"}, "2/24/2016", "12:00", kZoneMessage},
        {{"--latitude", "91N0 0"}, "2/24/2016", "12:00", "'91N0 0' is not a valid latitude\n"},
        {{"--latitude", "45N60 0"}, "2/24/2016", "12:00", "'45N60 0' is not a valid latitude\n"},
        {{"--latitude", "45N0 60"}, "2/24/2016", "12:00", "'45N0 60' is not a valid latitude\n"},
        {{"--latitude", "90S0 1"}, "2/24/2016", "12:00", "'90S0 1' is not a valid latitude\n"},
        {{"--longitude", "181W0 0"}, "2/24/2016", "12:00", "'181W0 0' is not a valid longitude\n"},
        {{"--longitude", "180E1 0"}, "2/24/2016", "12:00", "'180E1 0' is not a valid longitude\n"},
        {{"--longitude", "76W99 9"}, "2/24/2016", "12:00", "'76W99 9' is not a valid longitude\n"},
        {{"--sun-times", "6:30 AM", "dusk", "6:29 AM", "5:44 PM"},
         "2/24/2016",
         "7:33:46 AM",
         "'dusk' is not a valid time\n"},
        {{"--zone", "z"},
         "x",
         "y",
         "'z' is not a valid floating point value\n'x' is not a valid date\n"
         "'y' is not a valid time\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        std::vector<std::string> args = {"--date", row.date, "--time", row.time};
        args.insert(args.end(), row.extra.begin(), row.extra.end());
        const CommandRun outcome = Run(args);
        EXPECT_EQ(outcome.exitCode, kExitFailure);
        EXPECT_EQ(outcome.err, row.message);
        // Even when most of the input is good, no partial result may be printed next to the error.
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(SkyCommandTest, WrongCallsPrintTheUsage) {
    // Here the call itself is wrong: a required option is missing, a style, format or option is
    // unknown, or --sun-times has one value where it needs four. That gives kExitUsage, unlike the
    // unreadable values above.
    const std::vector<std::vector<std::string>> rows = {
        {"--time", "7:33:46 AM"},
        {"--date", "2/24/2016"},
        {"--date", "2/24/2016", "--time", "7:33 AM", "--style", "martian"},
        {"--date", "2/24/2016", "--time", "7:33 AM", "--format", "xml"},
        {"--date", "2/24/2016", "--time", "7:33 AM", "--sun-times", "6:00 AM"},
        {"--date", "2/24/2016", "--time", "7:33 AM", "--moon"},
    };
    for (const auto& args : rows) {
        SCOPED_TRACE(args.back());
        const CommandRun outcome = Run(args);
        EXPECT_EQ(outcome.exitCode, kExitUsage);
        EXPECT_NE(outcome.err.find("usage: kalvero-cli sky"), std::string::npos);
        EXPECT_EQ(outcome.out, "");
    }
    // Help that was asked for is a success and goes to the normal output, while the usage text
    // after a wrong call goes to the error output.
    const CommandRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, kExitOk);
    EXPECT_NE(help.out.find("--sun-times RISE SET NEXT_RISE PREV_SET"), std::string::npos);
}

}  // namespace
}  // namespace kalvero::cli
