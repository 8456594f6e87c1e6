/*
 * Checks the listing of general periods and their sub-periods against a separate oracle, against
 * rows written out as literals, and against the listing's own results through another overload.
 * The fixture builds one worked input; a test changes a field or two, lists it, and compares the
 * displayed rows, the periods and the row table by index. The rows open with three headers that
 * the other two lack, so row k + 3 belongs to period k. Failing input has its own parameterised
 * suite, which starts from a filled list to see what a failure replaces and what it leaves.
 */
#include "periods/period_listing.h"
#include "support/shared_settings_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "period_oracle.h"
#include "periods/listing_error.h"
#include "rtl/convert_error.h"
#include "rtl/format_settings.h"

namespace kalvero::periods {
namespace {

using namespace std::chrono;

// The indent that sets sub-period rows apart from general rows, which start at the margin. The
// expected strings must carry exactly these eight spaces.
const std::string k8 = "        ";

// Holds the input and helpers that the parameterised suites below inherit, so that they vary the
// same worked example.
class GeneralListingTest : public ::testing::Test {
  protected:
    // As a fixture member it is constructed before each test body and destroyed after it, so it
    // spans every listing the test makes.
    kalvero::testing::SharedSettingsGuard settings_;

    // The worked example: 24 February 2016, 7:33:46 AM, Aries, 12 general periods.
    static GeneralListingInput WorkedExample() {
        // Fields not set here keep their defaults, and the tests rely on them: the name "Your Name
        // Here", twelve general periods from Aries, short sign names and American dates.
        GeneralListingInput input;
        input.birth = {2016, 2, 24};
        input.timeText = "7:33:46 AM";
        return input;
    }
    static sys_seconds WorkedBirth() {
        // The same instant as the date and time text of WorkedExample, 27226 seconds after
        // midnight. The oracle dates its rows from this value, so the two have to change together.
        return sys_days{2016y / February / 24} + hours(7) + minutes(33) + seconds(46);
    }
    // Begins with a fresh list. Tests of what a listing does to contents already there call
    // ListGeneralPeriods themselves.
    static GeneralList List(const GeneralListingInput& input) {
        GeneralList list;
        ListGeneralPeriods(input, list);
        return list;
    }
};

TEST_F(GeneralListingTest, WorkedExampleMatchesAnIndependentCountOfDays) {
    const GeneralList list = List(WorkedExample());
    // Start sign 0 is Aries; the false matches the input's unset switch for loosing among general
    // periods.
    const std::vector<oracle::Period> expected = oracle::General(0, 12, false);
    // 150 periods and three headers. The sizes are asserted, not just expected, because the loop
    // below indexes both lists by the oracle's length.
    ASSERT_EQ(list.rows.size(), 153u);
    ASSERT_EQ(expected.size(), 150u);
    EXPECT_EQ(list.rows[0], "General and Sub Period Releasings For:");
    EXPECT_EQ(list.rows[1], "Your Name Here");
    EXPECT_EQ(list.rows[2], " ");
    ASSERT_EQ(list.rowTable.size(), 150u);
    // Julian days turn over at noon, so midnight starting 24 February 2016 ends in .5; 7:33:46
    // adds 7 * 3600 + 33 * 60 + 46 = 27226 seconds.
    const double birthJulianDay = 2457442.5 + 27226.0 / 86400.0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(list.rows[k + 3], oracle::RowText(expected[k], WorkedBirth())) << "row " << k;
        EXPECT_EQ(list.rowTable[k].sign, expected[k].sign) << "row " << k;
        // The tolerance of 1e-6 days is just under a tenth of a second, which allows for rounding
        // in the sums of days but not for a wrong second.
        EXPECT_NEAR(list.rowTable[k].julianDay, birthJulianDay + oracle::Days(expected[k]), 1e-6)
            << "row " << k;
    }
    // A successful listing swaps the buttons: the list has to be cleared before another can be
    // asked for.
    EXPECT_FALSE(list.buttons.listPeriodsEnabled);
    EXPECT_TRUE(list.buttons.clearListsEnabled);
}

TEST_F(GeneralListingTest, WorkedExampleRowsAsPublished) {
    const GeneralList list = List(WorkedExample());
    // Keys are positions in the displayed rows, headers included. Positions 31 to 33 show the
    // jump: Gemini starts at 20, its twelfth sub-period is Taurus at 31, and the thirteenth at 32
    // is Sagittarius, opposite Gemini, instead of Gemini again.
    const std::map<std::size_t, std::string> published = {
        {3, "Ar major and sub begin 2/24/2016"},   {4, k8 + "Ta sub begins 5/19/2017"},
        {5, k8 + "Ge sub begins 1/14/2018"},       {6, k8 + "Cn sub begins 9/6/2019"},
        {7, k8 + "Le sub begins 9/25/2021"},       {8, k8 + "Vi sub begins 4/18/2023"},
        {9, k8 + "Li sub begins 12/8/2024"},       {10, k8 + "Sc sub begins 8/5/2025"},
        {11, k8 + "Sa sub begins 10/29/2026"},     {12, k8 + "Cp sub begins 10/24/2027"},
        {13, k8 + "Aq sub begins 1/11/2030"},      {14, "Ta major and sub begin 12/7/2030"},
        {20, "Ge major and sub begin 10/26/2038"}, {31, k8 + "Ta sub begins 6/29/2055"},
        {32, k8 + "Sa sub begins 2/24/2056"},      {33, k8 + "Cp sub begins 2/18/2057"},
        {34, "Cn major and sub begin 7/13/2058"}};
    for (const auto& [position, row] : published) {
        EXPECT_EQ(list.rows.at(position), row) << "position " << position;
    }
}

TEST_F(GeneralListingTest, WorkedExampleRowsPerGeneralPeriod) {
    const GeneralList list = List(WorkedExample());
    // Sub-periods in each general period from Aries to Pisces; they add up to the 150 rows of the
    // worked example.
    const int published[12] = {11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10};
    int counts[12] = {};
    // The listing opens with a general row, so this is a valid index before the first count is
    // added.
    int current = -1;
    for (const PeriodRow& period : list.periods) {
        if (period.level == PeriodLevel::General) {
            // Sign numbers may run past eleven, so the remainder picks the counter.
            current = period.sign % 12;
        }
        // The general row is counted as well, since it also stands for its first sub-period. Aries
        // takes positions 3 to 13, which makes 11.
        ++counts[current];
    }
    for (int sign = 0; sign < 12; ++sign) {
        EXPECT_EQ(counts[sign], published[sign]) << oracle::kShort[sign];
    }
}

// One setting of the two display switches, with the general row and the first indented row it
// should give.
struct StyleCase {
    std::string source;
    bool longNames;
    DateStyle style;
    std::string position3;
    std::string position4;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description
// instead of the raw bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.source;
}

// WithParamInterface adds GetParam without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from the fixture.
class RowStyleTest : public GeneralListingTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(RowStyleTest, NamesAndDatesFollowTheSwitches) {
    GeneralListingInput input = WorkedExample();
    input.style = {GetParam().longNames, GetParam().style};
    const GeneralList list = List(input);
    EXPECT_EQ(list.rows[3], GetParam().position3);
    EXPECT_EQ(list.rows[4], GetParam().position4);
}

// The same two dates in three orders, without leading zeros: 19 May 2017 reads 19/5/2017,
// 2017/5/19 and 5/19/2017.
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, RowStyleTest,
    ::testing::Values(StyleCase{"long names, European", true, DateStyle::European,
                                "Aries major and sub begin 24/2/2016",
                                k8 + "Taurus sub begins 19/5/2017"},
                      StyleCase{"short names, Scientific", false, DateStyle::Scientific,
                                "Ar major and sub begin 2016/2/24", k8 + "Ta sub begins 2017/5/19"},
                      StyleCase{"short names, American", false, DateStyle::American,
                                "Ar major and sub begin 2/24/2016",
                                k8 + "Ta sub begins 5/19/2017"}));

TEST_F(GeneralListingTest, LoosingAmongGeneralPeriodsJumpsAfterTheTwelfth) {
    GeneralListingInput input = WorkedExample();
    // One more than a full round, so the last general period is the first one the switch can
    // change.
    input.numberText = "13";
    // Indexed by the switch itself: [0] holds the rows without loosing, [1] those with it.
    std::vector<std::string> generalRows[2];
    for (const bool loose : {false, true}) {
        input.looseBondMajor = loose;
        for (const PeriodRow& period : List(input).periods) {
            if (period.level == PeriodLevel::General) {
                generalRows[loose].push_back(RowText(period));
            }
        }
        ASSERT_EQ(generalRows[loose].size(), 13u);
        EXPECT_EQ(generalRows[loose][11], "Pi major and sub begin 4/17/2212");
    }
    // Both runs reach the thirteenth period on the same date, because the twelve before it are the
    // same. Only the sign differs: Libra, opposite Aries, or Aries again.
    EXPECT_EQ(generalRows[true][12], "Li major and sub begin 2/14/2224");
    EXPECT_EQ(generalRows[false][12], "Ar major and sub begin 2/14/2224");
}

TEST_F(GeneralListingTest, LoosingAmongGeneralPeriodsMatchesTheOracleOverThreeRounds) {
    GeneralListingInput input = WorkedExample();
    input.startSignName = "Leo";
    // Three rounds of twelve and one period more, so the start of a fourth round is compared too.
    // Leo is sign 4 for the oracle.
    input.numberText = "37";
    input.looseBondMajor = true;
    const GeneralList list = List(input);
    const std::vector<oracle::Period> expected = oracle::General(4, 37, true);
    ASSERT_EQ(list.periods.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(list.rows[k + 3], oracle::RowText(expected[k], WorkedBirth())) << "row " << k;
        EXPECT_EQ(list.rowTable[k].sign, expected[k].sign) << "row " << k;
    }
}

TEST_F(GeneralListingTest, NameAndStartSignAreTakenAsGiven) {
    GeneralListingInput input = WorkedExample();
    // The printf directives have to come back unchanged, which shows that the name is not taken as
    // a format string.
    input.name = "%s %d Ann";
    input.startSignName = "leo";  // not a long name: Pisces
    const GeneralList list = List(input);
    EXPECT_EQ(list.rows[1], "%s %d Ann");
    EXPECT_EQ(list.rows[3], "Pi major and sub begin 2/24/2016");
}

// The window hands in its own engine and date object: they do the work, and the results match
// the listing's own.
TEST_F(GeneralListingTest, TheWindowsEngineAndDateObjectDoTheWork) {
    TChronocrator engine;
    calendar::TDate date;
    GeneralList list;
    ListGeneralPeriods(WorkedExample(), list, engine, date);
    EXPECT_EQ(list.rows, List(WorkedExample()).rows);
    // American dates end in the year, so the last five characters are enough to tie the row to the
    // date object checked next.
    EXPECT_EQ(list.rows.back().substr(list.rows.back().size() - 5), "/2223");
    EXPECT_EQ(date.ReturnYear(), 2223) << "the date of the last row";
    EXPECT_GT(engine.ReturnDaysInPeriod(), 0.0);
    // The same two objects go on into the drill-down, after the listing has left them at its last
    // row.
    const Level34List opened =
        OpenPeriodRow(kFirstPeriodPosition, list.rowTable, "Ann", RowStyle{}, engine, date);
    EXPECT_EQ(opened.rows,
              OpenPeriodRow(kFirstPeriodPosition, list.rowTable, "Ann", RowStyle{}).rows);
    // The sub-period runs 450 days from 2/24/2016 to 5/19/2017, so its last rows fall in 2017. The
    // year has moved from 2223, so the caller's object was used again.
    EXPECT_EQ(date.ReturnYear(), 2017) << "the last level-4 row of the first Aries sub-period";
}

// Up to 1582 the Julian calendar is in force, with a leap day in every fourth year.
TEST_F(GeneralListingTest, JulianCalendarLeapDaysAreBirthDates) {
    // 1500, 1100 and -100 divide by four but not by 400, so they have a 29 February under the
    // Julian rule alone. 2000 is a leap year under the Gregorian rule as well.
    const struct {
        BirthDate birth;
        const char* firstRow;
    } rows[] = {
        {{1500, 2, 29}, "Ar major and sub begin 2/29/1500"},
        {{1100, 2, 29}, "Ar major and sub begin 2/29/1100"},
        {{-100, 2, 29}, "Ar major and sub begin 2/29/-100"},
        {{2000, 2, 29}, "Ar major and sub begin 2/29/2000"},
    };
    for (const auto& row : rows) {
        GeneralListingInput input = WorkedExample();
        input.birth = row.birth;
        EXPECT_EQ(List(input).rows.at(3), row.firstRow);
    }
}

TEST_F(GeneralListingTest, ZeroOrFewerGeneralPeriodsListOnlyTheHeaders) {
    for (const std::string number : {"0", "-3"}) {
        GeneralList list;
        // A leftover entry, so that an empty table afterwards shows that the listing cleared it.
        list.rowTable = {{1.0, 1}};
        GeneralListingInput input = WorkedExample();
        input.numberText = number;
        ListGeneralPeriods(input, list);
        EXPECT_EQ(list.rows.size(), 3u) << number;
        EXPECT_TRUE(list.rowTable.empty()) << number;
        // A count of zero or less is a success and not an error, so the buttons change as they do
        // after a full listing.
        EXPECT_FALSE(list.buttons.listPeriodsEnabled) << number;
        EXPECT_TRUE(list.buttons.clearListsEnabled) << number;
    }
}

// Input that must be refused, with the exact text of the exception.
struct ErrorCase {
    std::string source;
    BirthDate birth;
    std::string timeText;
    std::string numberText;
    std::string message;
};

// Names the case in GoogleTest's output by its description.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.source;
}

class ListingErrorTest : public GeneralListingTest,
                         public ::testing::WithParamInterface<ErrorCase> {};

// A failed listing leaves the headers in the list and the row table and buttons as they were.
TEST_P(ListingErrorTest, ShowsTheHeadersAndKeepsTableAndButtons) {
    const ErrorCase& c = GetParam();
    // A filled list to begin with; in an empty one, kept entries could not be told from cleared
    // ones.
    GeneralList list = List(WorkedExample());
    const RowTable before = list.rowTable;
    // The reverse of what a success leaves, so a failed listing that touched the buttons would
    // show.
    list.buttons = {true, false};
    GeneralListingInput input = WorkedExample();
    input.name = "Ann";
    input.birth = c.birth;
    input.timeText = c.timeText;
    input.numberText = c.numberText;
    try {
        ListGeneralPeriods(input, list);
        FAIL() << "no error raised";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
    // The headers carry the new name, so they come from the failed call and not from the listing
    // before it.
    EXPECT_EQ(list.rows,
              (std::vector<std::string>{"General and Sub Period Releasings For:", "Ann", " "}));
    // The periods are emptied although the row table is kept, so after a failure the two no longer
    // match by index.
    EXPECT_TRUE(list.periods.empty());
    ASSERT_EQ(list.rowTable.size(), before.size());
    EXPECT_EQ(list.rowTable.back().julianDay, before.back().julianDay);
    EXPECT_TRUE(list.buttons.listPeriodsEnabled);
    EXPECT_FALSE(list.buttons.clearListsEnabled);
}

// Several cases sit just past a limit: 501 against 500 general periods, 31 December -4713 against
// the first day 1 January -4712, and 1 January 10000 against the last day 31 December 9999. 5 and
// 14 October 1582 are the two ends of the gap between the calendars.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ListingErrorTest,
    ::testing::Values(
        ErrorCase{
            "time that is no time", {2016, 2, 24}, "7:75", "12", "'7:75' is not a valid time"},
        ErrorCase{"time text with format directives",
                  {2016, 2, 24},
                  "%s%n",
                  "12",
                  "'%s%n' is not a valid time"},
        ErrorCase{"number that is no integer",
                  {2016, 2, 24},
                  "7:33",
                  "twelve",
                  "'twelve' is not a valid integer value"},
        ErrorCase{"number past 32 bits",
                  {2016, 2, 24},
                  "7:33",
                  "99999999999",
                  "'99999999999' is not a valid integer value"},
        ErrorCase{"one general period more than a listing holds",
                  {2016, 2, 24},
                  "7:33",
                  "501",
                  "'501' exceeds the maximum of 500 general periods"},
        ErrorCase{"largest integer as number",
                  {2016, 2, 24},
                  "7:33",
                  "2147483647",
                  "'2147483647' exceeds the maximum of 500 general periods"},
        ErrorCase{"year before the calendar",
                  {-4713, 12, 31},
                  "7:33",
                  "12",
                  "This year does not exist in any calendar"},
        ErrorCase{
            "year past 9999", {10000, 1, 1}, "7:33", "12", "Years after 9999 are not supported"},
        ErrorCase{"month 13", {2016, 13, 1}, "7:33", "12", "This month number is not recognized"},
        ErrorCase{"29 February of a century year",
                  {1900, 2, 29},
                  "7:33",
                  "12",
                  "This day does not exist in February"},
        ErrorCase{"29 February of a Julian common year",
                  {1501, 2, 29},
                  "7:33",
                  "12",
                  "This day does not exist in February"},
        ErrorCase{"day 0", {2016, 6, 0}, "7:33", "12", "This day does not exist in June"},
        ErrorCase{"31 April", {2016, 4, 31}, "7:33", "12", "This day does not exist in April"},
        ErrorCase{"first day the reform left out",
                  {1582, 10, 5},
                  "7:33",
                  "12",
                  "This day does not exist in October"},
        ErrorCase{"last day the reform left out",
                  {1582, 10, 14},
                  "7:33",
                  "12",
                  "This day does not exist in October"}));

TEST_F(GeneralListingTest, TheRowTableGrowsWithTheList) {
    GeneralListingInput input = WorkedExample();
    input.numberText = "250";
    const GeneralList list = List(input);
    const std::vector<oracle::Period> expected = oracle::General(0, 250, false);
    // The comparison starts at row 2590, so the listing must be longer than that or the loop would
    // check nothing.
    ASSERT_GT(expected.size(), 2600u);
    ASSERT_EQ(list.rowTable.size(), expected.size());
    ASSERT_EQ(list.rows.size(), expected.size() + 3);
    for (std::size_t k = 2590; k < expected.size(); ++k) {
        EXPECT_EQ(list.rows[k + 3], oracle::RowText(expected[k], WorkedBirth())) << "row " << k;
        EXPECT_EQ(list.rowTable[k].sign, expected[k].sign) << "row " << k;
    }
}

// The most general periods from the last and the first day the calendar takes: every date
// stays inside the calendar's range.
TEST_F(GeneralListingTest, LongestListingsStayInsideTheCalendar) {
    GeneralListingInput input;
    // The highest count accepted; 501 is refused in the error cases above.
    input.numberText = "500";
    for (const bool loose : {false, true}) {
        input.looseBondMajor = loose;
        // The last day the calendar takes, at its last second, so that the listing reaches as far
        // ahead as it can.
        input.birth = {9999, 12, 31};
        input.timeText = "11:59:59 PM";
        input.startSignName = "Capricorn";
        const GeneralList last = List(input);
        ASSERT_EQ(last.periods.front().level, PeriodLevel::General);
        // A drill-down runs at most a sub-period (900 days) and one level-3 period past its row.
        EXPECT_LT(last.rowTable.back().julianDay + 1000.0, calendar::TDate::kLastCalendarJulianDay);
        // The input is reused, so the start sign is still Capricorn, hence "Cp" in the row below.
        // Midnight on this day is Julian day -0.5, so the listing has to cope with a negative
        // birth day.
        input.birth = {-4712, 1, 1};
        input.timeText = "0:00";
        const GeneralList first = List(input);
        EXPECT_EQ(first.rows[3], "Cp major and sub begin 1/1/-4712");
    }
}

}  // namespace
}  // namespace kalvero::periods
