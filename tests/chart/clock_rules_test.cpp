// The zone clocks where tzdata's listing ends, where local mean time applies, and where a zone
// leaves it. References: the POSIX rules' own dates computed here, and offsets and change
// instants read from the same tzdata with Python's zoneinfo (noted at each table).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "chart/chart_errors.h"
#include "chart/civil_time.h"

namespace kalvero::chart {
namespace {

constexpr double kHour = 3600.0;

// Day of the week, 0 Sunday to 6 Saturday, of a Gregorian date (Sakamoto's method).
int Weekday(int year, int month, int day) {
    static constexpr int kMonthShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) {
        year -= 1;
    }
    return (year + year / 4 - year / 100 + year / 400 + kMonthShift[month - 1] + day) % 7;
}

// The n-th Sunday of a month (n = 1 to 4).
int NthSunday(int year, int month, int n) {
    const int first = 1 + (7 - Weekday(year, month, 1)) % 7;
    return first + 7 * (n - 1);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int LastSunday(int year, int month) {
    const int last = DaysInMonth(year, month);
    return last - Weekday(year, month, last);
}

UniversalTime Read(const CivilDateTime& local, const char* zone, double longitude,
                   Fold fold = Fold::Refuse) {
    return ToUniversalTime(local, zone, longitude, fold);
}

bool Skipped(const CivilDateTime& local, const char* zone) {
    try {
        Read(local, zone, 0.0);
    } catch (const ESkippedLocalTime&) {
        return true;
    }
    return false;
}

bool Doubled(const CivilDateTime& local, const char* zone) {
    try {
        Read(local, zone, 0.0);
    } catch (const EAmbiguousLocalTime&) {
        return true;
    }
    return false;
}

// New York: EST5EDT,M3.2.0,M11.1.0 (second Sunday of March, first of November, at 02:00).
TEST(ClocksAfterTheListing, NewYorkKeepsChangingItsClocks) {
    for (int year = 2038; year <= 2100; year += 3) {
        SCOPED_TRACE(year);
        const int march = NthSunday(year, 3, 2);
        const int november = NthSunday(year, 11, 1);
        EXPECT_TRUE(Skipped({year, 3, march, 2, 30, 0}, "America/New_York"));
        EXPECT_EQ(Read({year, 3, march, 1, 59, 59}, "America/New_York", -74).zoneAbbreviation,
                  "EST");
        EXPECT_EQ(Read({year, 3, march, 3, 0, 0}, "America/New_York", -74).zoneAbbreviation, "EDT");
        const UniversalTime summer = Read({year, 7, 1, 12, 0, 0}, "America/New_York", -74);
        EXPECT_EQ(summer.zoneAbbreviation, "EDT");
        EXPECT_DOUBLE_EQ(summer.zoneOffsetSeconds, -4 * kHour);
        EXPECT_EQ(summer.universal.hour, 16);
        EXPECT_TRUE(Doubled({year, 11, november, 1, 30, 0}, "America/New_York"));
        const UniversalTime earlier =
            Read({year, 11, november, 1, 30, 0}, "America/New_York", -74, Fold::Earlier);
        const UniversalTime later =
            Read({year, 11, november, 1, 30, 0}, "America/New_York", -74, Fold::Later);
        EXPECT_EQ(earlier.zoneAbbreviation, "EDT");
        EXPECT_EQ(later.zoneAbbreviation, "EST");
        EXPECT_NEAR((later.julianDay - earlier.julianDay) * 24.0, 1.0, 1e-6);
        EXPECT_EQ(Read({year, 12, 1, 12, 0, 0}, "America/New_York", -74).zoneAbbreviation, "EST");
    }
}

// Auckland: NZST-12NZDT,M9.5.0,M4.1.0/3 (summer time from the last Sunday of September at
// 02:00 to the first Sunday of April at 03:00).
TEST(ClocksAfterTheListing, AucklandInTheSouthernHemisphere) {
    for (int year = 2038; year <= 2100; year += 3) {
        SCOPED_TRACE(year);
        const UniversalTime winter = Read({year, 5, 16, 13, 34, 53}, "Pacific/Auckland", 174.8);
        EXPECT_EQ(winter.zoneAbbreviation, "NZST");
        EXPECT_DOUBLE_EQ(winter.zoneOffsetSeconds, 12 * kHour);
        EXPECT_EQ(Read({year, 1, 15, 12, 0, 0}, "Pacific/Auckland", 174.8).zoneAbbreviation,
                  "NZDT");
        EXPECT_TRUE(Skipped({year, 9, LastSunday(year, 9), 2, 30, 0}, "Pacific/Auckland"));
        EXPECT_TRUE(Doubled({year, 4, NthSunday(year, 4, 1), 2, 30, 0}, "Pacific/Auckland"));
    }
}

// Nuuk: <-02>2<-01>,M3.5.0/-1,M10.5.0/0 (a change at -1:00, the Saturday 23:00 before the last
// Sunday of March, and back at 0:00 on the last Sunday of October).
TEST(ClocksAfterTheListing, NuukChangesAtANegativeHour) {
    for (int year = 2038; year <= 2100; year += 7) {
        SCOPED_TRACE(year);
        const int march = LastSunday(year, 3);
        const int october = LastSunday(year, 10);
        EXPECT_TRUE(Skipped({year, 3, march - 1, 23, 30, 0}, "America/Nuuk"));
        EXPECT_EQ(Read({year, 3, march - 1, 22, 59, 0}, "America/Nuuk", -51.7).zoneAbbreviation,
                  "-02");
        const UniversalTime summer = Read({year, 7, 1, 12, 0, 0}, "America/Nuuk", -51.7);
        EXPECT_EQ(summer.zoneAbbreviation, "-01");
        EXPECT_DOUBLE_EQ(summer.zoneOffsetSeconds, -kHour);
        EXPECT_TRUE(Doubled({year, 10, october - 1, 23, 30, 0}, "America/Nuuk"));
        EXPECT_EQ(Read({year, 12, 1, 12, 0, 0}, "America/Nuuk", -51.7).zoneAbbreviation, "-02");
    }
}

TEST(ClocksAfterTheListing, ZonesWithoutSummerTimeKeepTheirOffset) {
    const UniversalTime tokyo = Read({2090, 7, 1, 12, 0, 0}, "Asia/Tokyo", 139.7);
    EXPECT_EQ(tokyo.zoneAbbreviation, "JST");
    EXPECT_DOUBLE_EQ(tokyo.zoneOffsetSeconds, 9 * kHour);
}

// Where tzdata's local mean time lies across the date line from the birth place's longitude,
// the place's mean time is taken on the zone's side: the offset is the longitude's (4 minutes
// per degree) plus a whole number of days, and lies within half a day of the zone's own.
struct MeanTimeCase {
    const char* name;
    CivilDateTime local;
    const char* zone;
    double longitude;
    double zoneMeanTimeOffset;  // tzdata's LMT offset then, seconds
};

void PrintTo(const MeanTimeCase& c, std::ostream* out) {
    *out << c.name;
}

class MeanTimeAcrossTheDateLine : public ::testing::TestWithParam<MeanTimeCase> {};

TEST_P(MeanTimeAcrossTheDateLine, OnTheZonesSide) {
    const MeanTimeCase& c = GetParam();
    const UniversalTime result = Read(c.local, c.zone, c.longitude);
    EXPECT_EQ(result.zoneAbbreviation, "LMT");
    EXPECT_LT(std::fabs(result.zoneOffsetSeconds - c.zoneMeanTimeOffset), 12 * kHour);
    const double days = (result.zoneOffsetSeconds - c.longitude * 240.0) / 86400.0;
    EXPECT_NEAR(days, std::round(days), 1e-9);
}

// zoneMeanTimeOffset: ZoneInfo(zone) utcoffset() at the local date, Python 3.11, tzdata 2025b.
INSTANTIATE_TEST_SUITE_P(
    Zones, MeanTimeAcrossTheDateLine,
    ::testing::Values(
        MeanTimeCase{"Tongatapu", {1842, 6, 18, 23, 12, 1}, "Pacific/Tongatapu", -175.2018, 44352},
        MeanTimeCase{
            "JuneauRussian", {1825, 5, 8, 19, 51, 11}, "America/Juneau", -134.41972, 54139},
        MeanTimeCase{
            "JuneauAmerican", {1880, 1, 1, 12, 0, 0}, "America/Juneau", -134.41972, -32261},
        MeanTimeCase{"Manila", {1840, 1, 1, 12, 0, 0}, "Asia/Manila", 120.9822, -57368},
        MeanTimeCase{"Guam", {1840, 1, 1, 12, 0, 0}, "Pacific/Guam", 144.7937, -51660},
        MeanTimeCase{"Apia", {1880, 1, 1, 12, 0, 0}, "Pacific/Apia", -171.76666, 45184},
        MeanTimeCase{"Chatham", {1860, 1, 1, 12, 0, 0}, "Pacific/Chatham", -176.55, 44028},
        MeanTimeCase{"BerlinUnchanged", {1850, 1, 1, 12, 0, 0}, "Europe/Berlin", 13.4, 3208}),
    [](const ::testing::TestParamInfo<MeanTimeCase>& info) {
        return std::string(info.param.name);
    });

TEST(MeanTimeAcrossTheDateLine, TongatapuIsBehindUniversalTime) {
    // 23:12:01 at 175.2018 degrees west on the zone's side, +12:19:11.568: 10:52:49 UT.
    const UniversalTime result = Read({1842, 6, 18, 23, 12, 1}, "Pacific/Tongatapu", -175.2018);
    EXPECT_EQ(result.universal.year, 1842);
    EXPECT_EQ(result.universal.month, 6);
    EXPECT_EQ(result.universal.day, 18);
    EXPECT_EQ(result.universal.hour, 10);
    EXPECT_EQ(result.universal.minute, 52);
    EXPECT_EQ(result.universal.second, 49);
}

// Shanghai left local mean time at 1900-12-31 15:54:17 UT (tzdata, read with zoneinfo) for CST,
// +08:00. At Lhasa, 91.1 degrees east, mean time is +06:04:24: there the clocks went forward
// from 21:58:41 to 23:54:17, and universal time runs on as the clock runs on.
TEST(LeavingMeanTime, JudgedWithThePlacesOwnMeanTime) {
    const auto universalSeconds = [](const UniversalTime& t) {
        return std::llround((t.julianDay - 2440587.5) * 86400.0);
    };
    long long previous = 0;
    int readable = 0;
    for (int minutes = 20 * 60; minutes <= 26 * 60; minutes += 5) {
        const CivilDateTime local =
            minutes < 24 * 60 ? CivilDateTime{1900, 12, 31, minutes / 60, minutes % 60, 0}
                              : CivilDateTime{1901, 1, 1, minutes / 60 - 24, minutes % 60, 0};
        const bool inGap = minutes > 21 * 60 + 58 && minutes < 23 * 60 + 55;
        if (inGap) {
            EXPECT_TRUE(Skipped(local, "Asia/Shanghai")) << minutes;
            continue;
        }
        const long long now = universalSeconds(Read(local, "Asia/Shanghai", 91.1));
        if (readable++ > 0) {
            EXPECT_GT(now, previous) << minutes;
        }
        previous = now;
    }
    try {
        Read({1900, 12, 31, 23, 30, 0}, "Asia/Shanghai", 91.1);
        FAIL() << "no error for a skipped time";
    } catch (const ESkippedLocalTime& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 23:30 on 1900-12-31 does not exist in Asia/Shanghai: the "
                     "clocks went forward from 21:58:41 to 23:54:17 (LMT to CST). Read as LMT it "
                     "is 17:25:36 UT, read as CST 15:30 UT.");
    }
}

// New York left mean time at 1883-11-18 17:00 UT (tzdata). Boston's mean time, 71.0583 degrees
// west, is -04:44:14: its clocks went back from 12:15:46 to 12:00.
TEST(LeavingMeanTime, TheDoubledHourNamesTheReadingsTheFoldGives) {
    const CivilDateTime noon{1883, 11, 18, 12, 0, 0};
    try {
        Read(noon, "America/New_York", -71.0583);
        FAIL() << "no error for a doubled time";
    } catch (const EAmbiguousLocalTime& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 12:00 on 1883-11-18 occurs twice in America/New_York: the "
                     "clocks went back from 12:15:46 to 12:00 (LMT to EST). The earlier reading "
                     "(LMT) is 16:44:14 UT, the later (EST) 17:00 UT; choose earlier or later.");
    }
    const UniversalTime earlier = Read(noon, "America/New_York", -71.0583, Fold::Earlier);
    EXPECT_EQ(earlier.zoneAbbreviation, "LMT");
    EXPECT_EQ(earlier.universal.hour, 16);
    EXPECT_EQ(earlier.universal.minute, 44);
    EXPECT_EQ(earlier.universal.second, 14);
    const UniversalTime later = Read(noon, "America/New_York", -71.0583, Fold::Later);
    EXPECT_EQ(later.zoneAbbreviation, "EST");
    EXPECT_EQ(later.universal.hour, 17);
    EXPECT_EQ(later.universal.minute, 0);
    EXPECT_EQ(Read({1883, 11, 18, 12, 16, 0}, "America/New_York", -71.0583).zoneAbbreviation,
              "EST");
}

// Samoa skipped 30 December 2011, going from -10 to +14 at midnight.
TEST(SkippedDay, TheMessageDatesReadingsOnDifferentDays) {
    try {
        Read({2011, 12, 30, 12, 0, 0}, "Pacific/Apia", -171.76666);
        FAIL() << "no error for a skipped day";
    } catch (const ESkippedLocalTime& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 12:00 on 2011-12-30 does not exist in Pacific/Apia: the "
                     "clocks went forward from 00:00 on 2011-12-30 to 00:00 on 2011-12-31 (-10 to "
                     "+14). Read as -10 it is 22:00 UT on 2011-12-30, read as +14 22:00 UT on "
                     "2011-12-29.");
    }
}

}  // namespace
}  // namespace kalvero::chart
