/*
 * Checks FirdariaAt against a second, simpler calculation. Oracle walks a typed table of rulers
 * and years to find the period that holds a moment, then divides it into sevenths for the
 * sub-period. The table test compares lords and limits for births by day and by night, with many
 * moments chosen near a change. A further test follows the seven sub-periods of one period from
 * end to start, and the last one looks at the source texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timelords/firdaria.h"
#include "timelords/life_oracle.h"

namespace kalvero::timelords {
namespace {

// The orders typed again from the tables (al-Biruni, Book of Instruction; Bonatti, tr. 10).
struct Ruler {
    // Compared with the text of LordName, so the spelling has to match it exactly.
    std::string name;
    int years;
};
// Each of the three orders adds up to 75 years, the length of a cycle that Oracle relies on. By
// day the limits fall at ages 10, 18, 31, 40, 51, 63, 70, 73 and 75.
const std::vector<Ruler> kDayOrder = {{"Sun", 10}, {"Venus", 8},      {"Mercury", 13},
                                      {"Moon", 9}, {"Saturn", 11},    {"Jupiter", 12},
                                      {"Mars", 7}, {"North Node", 3}, {"South Node", 2}};
// The limits by night fall at ages 9, 20, 32, 39, 49, 57, 70, 73 and 75.
const std::vector<Ruler> kNightOrder = {{"Moon", 9},     {"Saturn", 11},    {"Jupiter", 12},
                                        {"Mars", 7},     {"Sun", 10},       {"Venus", 8},
                                        {"Mercury", 13}, {"North Node", 3}, {"South Node", 2}};
// Up to age 39 this equals the other night order. The nodes then take years 39 to 44, which moves
// the Sun, Venus and Mercury five years later.
const std::vector<Ruler> kNightNodesAfterMars = {{"Moon", 9}, {"Saturn", 11},    {"Jupiter", 12},
                                                 {"Mars", 7}, {"North Node", 3}, {"South Node", 2},
                                                 {"Sun", 10}, {"Venus", 8},      {"Mercury", 13}};
// The order in which sub-periods follow each other, starting from the lord of the period and going
// round. The nodes are not in it.
const std::vector<std::string> kChaldean = {"Saturn", "Jupiter", "Mars", "Sun",
                                            "Venus",  "Mercury", "Moon"};

// The limits are moments on the oracle's day count, not ages. For a node the sub-period limits
// stay 0 and are not compared.
struct Expected {
    std::string lord;
    double begins, ends;
    std::string subLord;  // empty for a node
    double subBegins = 0.0, subEnds = 0.0;
};

Expected Oracle(const std::vector<Ruler>& order, const oracle::Birth& birth, double moment) {
    const int age = oracle::AgeAt(birth, moment);
    // The start of the current cycle in years of age: 77 - 77 % 75 = 75, so the second cycle
    // begins again with the first ruler.
    int start = age - age % 75;
    for (const Ruler& ruler : order) {
        // The end of a period belongs to the next one. By day at age 10 the Sun fails 10 < 10,
        // start becomes 10, and Venus is found by 10 < 18.
        if (age < start + ruler.years) {
            Expected expected{ruler.name, oracle::Birthday(birth, start),
                              oracle::Birthday(birth, start + ruler.years), ""};
            // Must come before the search in kChaldean below, which has no entry for a node and
            // would run past the end.
            if (ruler.name.find("Node") != std::string::npos) {
                return expected;
            }
            // A seventh of the real length in days between two birthdays, so the leap days in the
            // period are shared out evenly.
            const double seventh = (expected.ends - expected.begins) / 7.0;
            int sub = 0;
            // The <= gives a moment that lies exactly on a limit to the sub-period that begins
            // there.
            while (expected.begins + seventh * (sub + 1) <= moment) {
                ++sub;
            }
            std::size_t first = 0;
            while (kChaldean[first] != ruler.name) {
                ++first;
            }
            // Goes round after the Moon. The Sun is at place 3, so its last sub-period, with sub =
            // 6, belongs to (3 + 6) % 7 = 2, Mars.
            expected.subLord = kChaldean[(first + static_cast<std::size_t>(sub)) % 7];
            expected.subBegins = expected.begins + seventh * sub;
            expected.subEnds = expected.begins + seventh * (sub + 1);
            return expected;
        }
        start += ruler.years;
    }
    // Not reached with orders that fill 75 years, since the age is less than 75 years past the
    // start of its cycle.
    return {};
}

// The field `at` borrows the type Birth only as a date with a time: it is the moment asked about.
struct FirdariaCase {
    const char* name;
    oracle::Birth birth;
    chart::Sect sect;
    FirdariaOrder order;
    oracle::Birth at;
};

class FirdariaTable : public ::testing::TestWithParam<FirdariaCase> {};

TEST_P(FirdariaTable, PeriodAndSubPeriodAgreeWithTheTables) {
    const FirdariaCase& c = GetParam();
    // By day there is one order, so the variant in the case has no effect there. It chooses only
    // between the two night tables.
    const std::vector<Ruler>& order = c.sect == chart::Sect::Day            ? kDayOrder
                                      : c.order == FirdariaOrder::NodesLast ? kNightOrder
                                                                            : kNightNodesAfterMars;
    // The birthday at age 0 is the given date and time itself, so this turns `at` into a moment on
    // the same day count as the limits.
    const double moment = oracle::Birthday(c.at, 0);
    const Expected expected = Oracle(order, c.birth, moment);

    // The time of birth is passed as a part of a day: 13:10 is 790 minutes, and 790 / 1440 is
    // about 0.549. Years of life therefore change at that time and not at midnight.
    const BirthdayYears years({c.birth.year, c.birth.month, c.birth.day},
                              (c.birth.hour * 60 + c.birth.minute) / 1440.0);
    // FirdariaAt needs the year of life that holds the moment, so that year is looked up first,
    // counting from the start of life.
    const YearSpan year = YearAt(years, years.YearStart(0), moment);
    const Firdaria found = FirdariaAt(c.sect, c.order, years, year, moment);
    EXPECT_EQ(LordName(found.period.lord), expected.lord);
    EXPECT_NEAR(found.period.begins, expected.begins, 1e-6);
    EXPECT_NEAR(found.period.ends, expected.ends, 1e-6);
    // Both sides must agree on whether there is a sub-period at all. A node has none, and an empty
    // subLord marks that in the expected result.
    ASSERT_EQ(found.subPeriod.has_value(), !expected.subLord.empty());
    if (found.subPeriod) {
        EXPECT_EQ(LordName(found.subPeriod->lord), expected.subLord);
        EXPECT_NEAR(found.subPeriod->begins, expected.subBegins, 1e-6);
        EXPECT_NEAR(found.subPeriod->ends, expected.subEnds, 1e-6);
    }
}

constexpr oracle::Birth kDayBirth{1975, 8, 2, 13, 10};
constexpr oracle::Birth kNightBirth{1931, 12, 20, 23, 45};

// Several cases sit right at a change. At 13:09 on 2 August 1985 the Sun still rules, and at 13:10
// Venus begins. On 1 September 2052 the age is 77, so the second cycle is running and the Sun
// rules again. On 1 January 1975 the night birth is 43, which gives the Sun with the nodes last
// but the South Node with the nodes after Mars.
INSTANTIATE_TEST_SUITE_P(Births, FirdariaTable,
                         ::testing::Values(FirdariaCase{"DayAtBirth", kDayBirth, chart::Sect::Day,
                                                        FirdariaOrder::NodesLast, kDayBirth},
                                           FirdariaCase{"DaySunLastSubPeriod",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {1985, 6, 1, 0, 0}},
                                           FirdariaCase{"DayMinuteBeforeVenus",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {1985, 8, 2, 13, 9}},
                                           FirdariaCase{"DayVenusBegins",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {1985, 8, 2, 13, 10}},
                                           FirdariaCase{"DayMercuryMiddle",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {2000, 1, 1, 0, 0}},
                                           FirdariaCase{"DayNorthNode",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {2046, 3, 1, 0, 0}},
                                           FirdariaCase{"DaySouthNode",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {2049, 1, 1, 0, 0}},
                                           FirdariaCase{"DayVariantIsTheSameByDay",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesAfterMarsByNight,
                                                        {2049, 1, 1, 0, 0}},
                                           FirdariaCase{"DaySecondCycle",
                                                        kDayBirth,
                                                        chart::Sect::Day,
                                                        FirdariaOrder::NodesLast,
                                                        {2052, 9, 1, 0, 0}},
                                           FirdariaCase{"NightMoon",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesLast,
                                                        {1935, 1, 1, 0, 0}},
                                           FirdariaCase{"NightSaturnAcrossBirthday",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesLast,
                                                        {1940, 12, 20, 23, 45}},
                                           FirdariaCase{"NightSun",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesLast,
                                                        {1975, 1, 1, 0, 0}},
                                           FirdariaCase{"NightNodesLast",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesLast,
                                                        {2005, 1, 1, 0, 0}},
                                           FirdariaCase{"NightNodesAfterMars",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesAfterMarsByNight,
                                                        {1972, 1, 1, 0, 0}},
                                           FirdariaCase{"NightSouthNodeAfterMars",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesAfterMarsByNight,
                                                        {1975, 1, 1, 0, 0}},
                                           FirdariaCase{"NightSunAfterTheNodes",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesAfterMarsByNight,
                                                        {1977, 6, 1, 0, 0}},
                                           FirdariaCase{"NightMercuryEndsTheCycle",
                                                        kNightBirth,
                                                        chart::Sect::Night,
                                                        FirdariaOrder::NodesAfterMarsByNight,
                                                        {2006, 12, 20, 23, 44}}),
                         [](const ::testing::TestParamInfo<FirdariaCase>& info) {
                             // GoogleTest makes the test name from this text, so a case name must
                             // be unique in the suite and hold no spaces or hyphens.
                             return std::string(info.param.name);
                         });

TEST(Firdaria, SubPeriodsFillTheirPeriodWithoutGaps) {
    const BirthdayYears years({1975, 8, 2}, 0.5);
    const YearSpan first = YearOfAge(years, 0);
    double start = first.begins;
    const Firdaria sun =
        FirdariaAt(chart::Sect::Day, FirdariaOrder::NodesLast, years, first, start);
    // Each round asks at the exact end of the sub-period before it. Getting a sub-period that
    // begins right there shows that there is neither a gap nor an overlap.
    for (int sub = 0; sub < 7; ++sub) {
        // The moment moves through the ten years of the Sun, so its year of life has to be found
        // anew in each round.
        const Firdaria found = FirdariaAt(chart::Sect::Day, FirdariaOrder::NodesLast, years,
                                          YearAt(years, first.begins, start), start);
        // Ends the test here if there is no sub-period, because the next lines read it.
        ASSERT_TRUE(found.subPeriod.has_value());
        // Compared exactly, without a tolerance. Even a tiny difference between one end and the
        // next beginning would leave moments in no sub-period or in two.
        EXPECT_EQ(found.subPeriod->begins, start);
        start = found.subPeriod->ends;
    }
    // After seven rounds the last end must be the very end of the period, with nothing left over
    // from the division by seven.
    EXPECT_EQ(start, sun.period.ends);
}

TEST(Firdaria, SourcesNameTheirAuthors) {
    // Only the author's name is looked for, so the rest of the source text can be reworded freely.
    EXPECT_NE(FirdariaOrderSource(FirdariaOrder::NodesLast).find("al-Biruni"), std::string::npos);
    EXPECT_NE(FirdariaOrderSource(FirdariaOrder::NodesAfterMarsByNight).find("Bonatti"),
              std::string::npos);
}

}  // namespace
}  // namespace kalvero::timelords
