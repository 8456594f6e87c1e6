// Local clock times to universal time over the system's tzdata: the zone table.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "chart/chart_errors.h"
#include "chart/civil_time.h"

namespace kalvero::chart {
namespace {

// Feeds local clock times to ToUniversalTime and checks the universal time, offset, abbreviation
// and Julian day it returns, or the exact text of the error it throws. The ZoneTable cases cover
// named zones, mean time from the longitude, doubled hours and fixed offsets, each run through a
// single test body. Separate tests deal with the calendar change, skipped and doubled times and
// the longitude's range, and the RefusedInput cases hold zones, dates and times that must be
// rejected. The named zones rely on the system's tzdata.
struct ZoneCase {
    const char* name;
    CivilDateTime local;
    const char* zone;
    double longitude;
    Fold fold;
    CivilDateTime universal;
    const char* abbreviation;
    double offsetSeconds;
};

// GoogleTest picks this up by argument-dependent lookup, so a failing case is reported by its name
// and not as a dump of the struct.
void PrintTo(const ZoneCase& zoneCase, std::ostream* out) {
    *out << zoneCase.name;
}

// Has no state of its own; it only ties the parameter type to the test body and the table below.
class ZoneTable : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneTable, LocalTimeNamesThisUniversalTime) {
    const ZoneCase& c = GetParam();
    const UniversalTime result = ToUniversalTime(c.local, c.zone, c.longitude, c.fold);
    EXPECT_EQ(result.zoneAbbreviation, c.abbreviation);
    // The offset is local minus universal time in seconds, positive east of Greenwich. It is
    // compared with a tolerance because mean time offsets are computed from a fractional
    // longitude.
    EXPECT_NEAR(result.zoneOffsetSeconds, c.offsetSeconds, 1e-6);
    const CivilDateTime& u = result.universal;
    // Both times are joined into text and compared once, so a mismatch shows the two complete
    // dates and times rather than a single differing field.
    EXPECT_EQ((std::to_string(u.year) + "-" + std::to_string(u.month) + "-" +
               std::to_string(u.day) + " " + std::to_string(u.hour) + ":" +
               std::to_string(u.minute) + ":" + std::to_string(u.second)),
              (std::to_string(c.universal.year) + "-" + std::to_string(c.universal.month) + "-" +
               std::to_string(c.universal.day) + " " + std::to_string(c.universal.hour) + ":" +
               std::to_string(c.universal.minute) + ":" + std::to_string(c.universal.second)));
}

constexpr double kHour = 3600.0;

// Each universal time is the local time minus the offset, with the date carried along: 01:00 in
// Tokyo minus 9 hours is 16:00 the day before, here also in the year before. Mean time takes 240
// seconds per degree, so 8.55 degrees gives 2052 s, or 34 min 12 s, and noon becomes 11:25:48.
// Fixed offsets come back in one written form, "-4" as "-04:00" and "+0545" as "+05:45", and do
// not use the longitude, as the UT case with 50 degrees shows.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneTable,
    ::testing::Values(ZoneCase{"BerlinSummerTime",
                               {2021, 7, 1, 12, 0, 0},
                               "Europe/Berlin",
                               13.4,
                               Fold::Refuse,
                               {2021, 7, 1, 10, 0, 0},
                               "CEST",
                               2 * kHour},
                      ZoneCase{"BerlinWinter",
                               {2021, 1, 15, 12, 0, 0},
                               "Europe/Berlin",
                               13.4,
                               Fold::Refuse,
                               {2021, 1, 15, 11, 0, 0},
                               "CET",
                               kHour},
                      ZoneCase{"NewYorkWarTime",
                               {1943, 1, 15, 12, 0, 0},
                               "America/New_York",
                               -74.0,
                               Fold::Refuse,
                               {1943, 1, 15, 16, 0, 0},
                               "EWT",
                               -4 * kHour},
                      ZoneCase{"LondonDoubleSummerTime",
                               {1944, 6, 1, 12, 0, 0},
                               "Europe/London",
                               -0.1,
                               Fold::Refuse,
                               {1944, 6, 1, 10, 0, 0},
                               "BDST",
                               2 * kHour},
                      ZoneCase{"KolkataHalfHour",
                               {2021, 1, 15, 12, 0, 0},
                               "Asia/Kolkata",
                               88.4,
                               Fold::Refuse,
                               {2021, 1, 15, 6, 30, 0},
                               "IST",
                               5.5 * kHour},
                      ZoneCase{"TokyoCrossesBackADay",
                               {2021, 1, 1, 1, 0, 0},
                               "Asia/Tokyo",
                               139.7,
                               Fold::Refuse,
                               {2020, 12, 31, 16, 0, 0},
                               "JST",
                               9 * kHour},
                      // Before standard time the place's own longitude sets the clock: 10 degrees
                      // east is 40 minutes ahead, 74 degrees west 4 h 56 min behind.
                      ZoneCase{"BerlinMeanTimeAtTheBirthPlace",
                               {1850, 1, 1, 12, 0, 0},
                               "Europe/Berlin",
                               10.0,
                               Fold::Refuse,
                               {1850, 1, 1, 11, 20, 0},
                               "LMT",
                               2400.0},
                      ZoneCase{"NewYorkMeanTimeAtTheBirthPlace",
                               {1850, 1, 1, 12, 0, 0},
                               "America/New_York",
                               -74.0,
                               Fold::Refuse,
                               {1850, 1, 1, 16, 56, 0},
                               "LMT",
                               -17760.0},
                      ZoneCase{"MeanTimeToTheFractionOfASecond",
                               {1850, 1, 1, 12, 0, 0},
                               "Europe/Zurich",
                               8.55,
                               Fold::Refuse,
                               {1850, 1, 1, 11, 25, 48},
                               "LMT",
                               2052.0},
                      ZoneCase{"DoubledHourEarlierReading",
                               {2021, 10, 31, 2, 30, 0},
                               "Europe/Berlin",
                               13.4,
                               Fold::Earlier,
                               {2021, 10, 31, 0, 30, 0},
                               "CEST",
                               2 * kHour},
                      ZoneCase{"DoubledHourLaterReading",
                               {2021, 10, 31, 2, 30, 0},
                               "Europe/Berlin",
                               13.4,
                               Fold::Later,
                               {2021, 10, 31, 1, 30, 0},
                               "CET",
                               kHour},
                      ZoneCase{"FoldIgnoredWhenTheTimeIsUnique",
                               {2021, 7, 1, 12, 0, 0},
                               "Europe/Berlin",
                               13.4,
                               Fold::Later,
                               {2021, 7, 1, 10, 0, 0},
                               "CEST",
                               2 * kHour},
                      ZoneCase{"FixedHalfHourOffset",
                               {2021, 1, 15, 12, 0, 0},
                               "+05:30",
                               0.0,
                               Fold::Refuse,
                               {2021, 1, 15, 6, 30, 0},
                               "+05:30",
                               5.5 * kHour},
                      ZoneCase{"FixedWholeHoursWest",
                               {2021, 1, 15, 22, 0, 0},
                               "-4",
                               0.0,
                               Fold::Refuse,
                               {2021, 1, 16, 2, 0, 0},
                               "-04:00",
                               -4 * kHour},
                      ZoneCase{"FixedUniversal",
                               {1500, 3, 1, 12, 0, 0},
                               "UT",
                               50.0,
                               Fold::Refuse,
                               {1500, 3, 1, 12, 0, 0},
                               "UT",
                               0.0},
                      ZoneCase{"FixedHoursAndMinutesRunTogether",
                               {2021, 1, 15, 12, 0, 0},
                               "+0545",
                               0.0,
                               Fold::Refuse,
                               {2021, 1, 15, 6, 15, 0},
                               "+05:45",
                               5.75 * kHour}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST(ZoneConversion, JulianDayCountsFromTheUniversalMoment) {
    // 1 January 2000, 12:00 UT is Julian day 2451545.0; in Berlin it was 13:00.
    const UniversalTime result =
        ToUniversalTime({2000, 1, 1, 13, 0, 0}, "Europe/Berlin", 13.4, Fold::Refuse);
    // The comparison allows four units in the last place, which at this size is about 0.16 ms, so
    // the hour's offset has to be taken off before the day number is formed.
    EXPECT_DOUBLE_EQ(result.julianDay, 2451545.0);
}

// The two dates are eleven apart on paper but one day apart in the count. Reading 4 October as a
// Gregorian date would give 2299149.5, ten days too early, so the calendar has to be chosen by the
// date.
TEST(ZoneConversion, JulianCalendarDatesBeforeTheReform) {
    // 4 October 1582 (Julian) was followed by 15 October (Gregorian): Julian days 2299159.5
    // and 2299160.5 at midnight.
    EXPECT_DOUBLE_EQ(ToUniversalTime({1582, 10, 4, 0, 0, 0}, "UT", 0.0, Fold::Refuse).julianDay,
                     2299159.5);
    EXPECT_DOUBLE_EQ(ToUniversalTime({1582, 10, 15, 0, 0, 0}, "UT", 0.0, Fold::Refuse).julianDay,
                     2299160.5);
}

// Fold::Earlier is passed on purpose: a choice of reading settles a doubled time but not a skipped
// one, so the error must come all the same. The two times in the message are 02:30 minus one hour
// for CET and minus two hours for CEST.
TEST(ZoneConversion, SkippedTimeNamesTheGapAndBothReadings) {
    try {
        ToUniversalTime({2021, 3, 28, 2, 30, 0}, "Europe/Berlin", 13.4, Fold::Earlier);
        // FAIL records the failure and returns from the test. An exception of another type would
        // pass by the handler below and be reported by GoogleTest as a failure.
        FAIL() << "no error for a skipped time";
    } catch (const ESkippedLocalTime& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 02:30 on 2021-03-28 does not exist in Europe/Berlin: the "
                     "clocks went forward from 02:00 to 03:00 (CET to CEST). Read as CET it is "
                     "01:30 UT, read as CEST 00:30 UT.");
    }
}

// The same local time converts in the table above when Earlier or Later is given; with Refuse it
// must throw. Taking off two hours for CEST gives 00:30 UT, and one hour for CET gives 01:30 UT,
// so the earlier reading is the one with the larger offset.
TEST(ZoneConversion, DoubledTimeWithoutAChoiceIsRefused) {
    try {
        ToUniversalTime({2021, 10, 31, 2, 30, 0}, "Europe/Berlin", 13.4, Fold::Refuse);
        FAIL() << "no error for a doubled time";
    } catch (const EAmbiguousLocalTime& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 02:30 on 2021-10-31 occurs twice in Europe/Berlin: the "
                     "clocks went back from 03:00 to 02:00 (CEST to CET). The earlier reading "
                     "(CEST) is 00:30 UT, the later (CET) 01:30 UT; choose earlier or later.");
    }
}

// Local mean time is read from the birth place's longitude, so a longitude off the globe or no
// number at all is refused where mean time applies; elsewhere the longitude is not used.
TEST(ZoneConversion, MeanTimeNeedsALongitudeOnTheGlobe) {
    // Noon in 1850 lies before standard time in Berlin, so the conversion has to use the
    // longitude.
    const CivilDateTime meanTimeEra{1850, 1, 1, 12, 0, 0};
    // Infinity is reported in the same words as NaN, while finite values are printed as numbers
    // without trailing zeros. NaN needs a row of its own because it compares false with both
    // limits, so a check written as "below -180 or above 180" would let it through.
    const struct {
        double longitude;
        const char* message;
    } rows[] = {
        {std::numeric_limits<double>::quiet_NaN(),
         "The longitude must lie between -180 and 180 degrees, not not a number"},
        {std::numeric_limits<double>::infinity(),
         "The longitude must lie between -180 and 180 degrees, not not a number"},
        {181.0, "The longitude must lie between -180 and 180 degrees, not 181"},
        {-180.5, "The longitude must lie between -180 and 180 degrees, not -180.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        try {
            ToUniversalTime(meanTimeEra, "Europe/Berlin", row.longitude, Fold::Refuse);
            // Unlike FAIL, ADD_FAILURE does not return, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const ECoordinateOutOfRange& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        // The same longitude goes in again with a date under standard time, where it must cause no
        // error and leave the result alone: 12:00 CET is 11:00 UT.
        const UniversalTime standard =
            ToUniversalTime({2021, 1, 15, 12, 0, 0}, "Europe/Berlin", row.longitude, Fold::Refuse);
        EXPECT_EQ(standard.zoneAbbreviation, "CET");
        EXPECT_EQ(standard.universal.hour, 11);
    }
    // The limit itself is allowed: 180 degrees times 240 seconds is 43200 s, twelve hours ahead.
    EXPECT_EQ(ToUniversalTime(meanTimeEra, "Europe/Berlin", 180.0, Fold::Refuse).zoneOffsetSeconds,
              43200.0);
}

// An input that must be refused, with the full text of the error it must give. The message is
// compared character for character, so a change of wording in the conversion has to be repeated
// here.
struct BadInput {
    const char* name;
    CivilDateTime local;
    const char* zone;
    const char* message;
};

void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

// The longitude 0.0 is in range and Fold::Earlier settles a doubled hour, so neither can be the
// cause of the error. Catching std::runtime_error accepts any error type derived from it; only the
// message tells the cases apart.
TEST_P(RefusedInput, ClearMessage) {
    const BadInput& bad = GetParam();
    try {
        ToUniversalTime(bad.local, bad.zone, 0.0, Fold::Earlier);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), bad.message);
    }
}

// The offset cases fall into two kinds: "+5:3x" and "+05:75" cannot be read as offsets, whereas
// "+16" is well formed and is refused for its size, with a message of its own. A zone written like
// a file path gets the same answer as any other unknown name. The date and time cases use UT, a
// valid zone, so that the error can come only from the date or the time; hour 24 is refused and
// not carried into the next day.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedInput,
    ::testing::Values(
        BadInput{"UnknownZoneId",
                 {2021, 1, 1, 0, 0, 0},
                 "Mars/Olympus_Mons",
                 "Unknown time zone 'Mars/Olympus_Mons'"},
        BadInput{"ZoneTextIsNeverAPath",
                 {2021, 1, 1, 0, 0, 0},
                 "../../../etc/passwd",
                 "Unknown time zone '../../../etc/passwd'"},
        BadInput{"EmptyZone", {2021, 1, 1, 0, 0, 0}, "", "Unknown time zone ''"},
        BadInput{"MalformedOffset",
                 {2021, 1, 1, 0, 0, 0},
                 "+5:3x",
                 "'+5:3x' is not a zone offset such as +05:30, -4 or UT"},
        BadInput{"OffsetMinutesBeyond59",
                 {2021, 1, 1, 0, 0, 0},
                 "+05:75",
                 "'+05:75' is not a zone offset such as +05:30, -4 or UT"},
        BadInput{"OffsetBeyondFifteenHours",
                 {2021, 1, 1, 0, 0, 0},
                 "+16",
                 "The zone offset '+16' lies beyond 15 hours from universal time"},
        BadInput{"HourBeyondTheDay",
                 {2021, 1, 1, 24, 0, 0},
                 "UT",
                 "The time of day must lie between 00:00:00 and 23:59:59"},
        BadInput{"NoSuchDay", {2021, 2, 30, 12, 0, 0}, "UT", "This day does not exist in February"},
        BadInput{
            "NoSuchMonth", {2021, 13, 1, 12, 0, 0}, "UT", "This month number is not recognized"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::chart
