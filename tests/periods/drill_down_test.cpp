/*
 * Opens rows of a general listing into their level-3 and level-4 periods and checks the text
 * produced. ListFrom makes the listing, Open passes its row table and a position to OpenPeriodRow,
 * and the result is compared with rows counted by the oracle or with published ones. An opened
 * list begins with three heading rows, so period r stands in row r + 3. Other tests cover row
 * counts by sign, positions that hold no period, a very long listing, the row style and invalid
 * table entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "period_oracle.h"
#include "periods/period_listing.h"
#include "rtl/format_settings.h"
#include "support/shared_settings_guard.h"

namespace kalvero::periods {
namespace {

using namespace std::chrono;

// Level-4 rows are indented by these five blanks; level-3 rows start at the margin.
const std::string k5 = "     ";

class DrillDownTest : public ::testing::Test {
  protected:
    // GoogleTest builds a fresh fixture for each test, so the guard spans one whole test.
    kalvero::testing::SharedSettingsGuard settings_;

    // A listing from 24 February 2016 at the given time, Aries, short names, American dates.
    static GeneralList ListFrom(const std::string& timeText, const std::string& number = "12") {
        GeneralListingInput input;
        input.birth = {2016, 2, 24};
        input.timeText = timeText;
        input.numberText = number;
        GeneralList list;
        ListGeneralPeriods(input, list);
        return list;
    }
    // The position counts from the top of the displayed list, where periods start at 3, and is not
    // an index into rowTable.
    static Level34List Open(const GeneralList& list, int position) {
        return OpenPeriodRow(position, list.rowTable, "Your Name Here", RowStyle{});
    }
    static sys_seconds Birth(hours h, minutes m, seconds s) {
        return sys_days{2016y / February / 24} + h + m + s;
    }

    // Every drill-down of the listing against the oracle's rows for that period row.
    static void ExpectEveryDrillDownMatchesTheOracle(const GeneralList& list, sys_seconds birth) {
        // These arguments must describe the same listing as ListFrom does by default: start in
        // Aries, twelve general periods. A listing with another count cannot be checked with this
        // helper.
        const std::vector<oracle::Period> general = oracle::General(0, 12, false);
        // Equal sizes are required first, because the loop pairs general[k] with the listing's row
        // k.
        ASSERT_EQ(list.rowTable.size(), general.size());
        for (std::size_t k = 0; k < general.size(); ++k) {
            const Level34List opened = Open(list, static_cast<int>(k) + kFirstPeriodPosition);
            const std::vector<oracle::Period> expected =
                oracle::Level34(general[k].sign, general[k].ticks);
            ASSERT_EQ(opened.rows.size(), expected.size() + 3) << "period row " << k;
            for (std::size_t r = 0; r < expected.size(); ++r) {
                ASSERT_EQ(opened.rows[r + 3], oracle::RowText(expected[r], birth))
                    << "period row " << k << ", row " << r;
            }
        }
    }
};

TEST_F(DrillDownTest, EveryRowOfTheWorkedExampleOpensAsTheOracleCounts) {
    ExpectEveryDrillDownMatchesTheOracle(ListFrom("7:33:46 AM"),
                                         Birth(hours(7), minutes(33), seconds(46)));
}

// Level-4 lengths such as 40/24 days are inexact, so from a whole-hour birth some level-4
// periods begin a hair before midnight; their date and time must name the same instant
// (never the day before at 12:00 am).
TEST_F(DrillDownTest, WholeHourBirthTimesShowTheDateOfTheRoundedInstant) {
    for (const int hour : {0, 5, 17}) {
        SCOPED_TRACE(hour);
        ExpectEveryDrillDownMatchesTheOracle(ListFrom(std::to_string(hour) + ":00"),
                                             Birth(hours(hour), minutes(0), seconds(0)));
    }
}

TEST_F(DrillDownTest, FirstRowOfTheWorkedExampleAsPublished) {
    // Position 3 is the first period row, the Aries general period and its first sub-period.
    const Level34List opened = Open(ListFrom("7:33:46 AM"), 3);
    ASSERT_GE(opened.rows.size(), 8u);
    EXPECT_EQ(opened.rows[0], "Level 3 - 4 Releasings For:");
    EXPECT_EQ(opened.rows[1], "Your Name Here");
    EXPECT_EQ(opened.rows[2], " ");
    EXPECT_EQ(opened.rows[3], "Ar L3 begins 2/24/2016, 07:33 am");
    EXPECT_EQ(opened.rows[4], k5 + "Ar L4 begins 2/24/2016, 07:33 am");
    // Aries lasts 3.125 days at level 4, so 2/24 07:33 plus 75 hours gives 2/27 10:33. Taurus then
    // takes 40 hours and leads to 2/29 02:33.
    EXPECT_EQ(opened.rows[5], k5 + "Ta L4 begins 2/27/2016, 10:33 am");
    EXPECT_EQ(opened.rows[6], k5 + "Ge L4 begins 2/29/2016, 02:33 am");
    const auto taurus =
        std::find(opened.rows.begin(), opened.rows.end(), "Ta L3 begins 4/1/2016, 07:33 pm");
    EXPECT_NE(taurus, opened.rows.end());
    const auto gemini =
        std::find(opened.rows.begin(), opened.rows.end(), "Ge L3 begins 4/21/2016, 07:33 pm");
    ASSERT_NE(gemini, opened.rows.end());
    // More than 13 rows must remain from Gemini on, or gemini[13] would read past the end.
    ASSERT_GT(opened.rows.end() - gemini, 13);
    // The twelfth level-4 row is Taurus. Gemini would come next, but the loosing jumps to
    // Sagittarius, 40 hours later.
    EXPECT_EQ(gemini[12], k5 + "Ta L4 begins 6/3/2016, 02:33 am");
    EXPECT_EQ(gemini[13], k5 + "Sa L4 begins 6/4/2016, 06:33 pm");
}

TEST_F(DrillDownTest, CutOffSubPeriodOpensToItsFullLength) {
    // Position 13 is row 10, the Aquarius sub-period that begins 1/11/2030. The general listing
    // cuts it off on 12/7/2030, but the drill-down ignores that cut and its rows run on into July
    // 2032.
    const Level34List opened = Open(ListFrom("7:33:46 AM"), 13);
    ASSERT_FALSE(opened.rows.empty());
    EXPECT_EQ(opened.rows.back(), k5 + "Aq L4 begins 7/19/2032, 12:33 pm");
}

TEST_F(DrillDownTest, RowsPerSignAsPublished) {
    const GeneralList list = ListFrom("7:33:46 AM");
    // Both tables are indexed by sign, from Aries at 0 to Pisces at 11. The counts depend on the
    // sign alone, so a cut-off sub-period has as many rows as a complete one.
    const int level3[12] = {11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10};
    const int level4[12] = {140, 71, 177, 217, 171, 177, 74, 129, 106, 238, 263, 110};
    for (std::size_t k = 0; k < list.periods.size(); ++k) {
        const int sign = list.periods[k].sign % 12;
        const Level34List opened = Open(list, static_cast<int>(k) + kFirstPeriodPosition);
        // Indexed by the level's number, so five entries are needed to reach level 4.
        int counts[5] = {};
        for (const PeriodRow& period : opened.periods) {
            ++counts[static_cast<int>(period.level)];
        }
        EXPECT_EQ(counts[3], level3[sign]) << "period row " << k;
        EXPECT_EQ(counts[4], level4[sign]) << "period row " << k;
    }
}

TEST_F(DrillDownTest, PositionsWithoutAPeriodRowOpenNothing) {
    const GeneralList list = ListFrom("7:33:46 AM");
    // Positions 0 to 2 hold no period, and 153 is the first one past the listing's 150 rows, which
    // end at 152. The result is an empty list, not an exception.
    for (const int position : {-1, 0, 1, 2, 153, 10000, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(Open(list, position).rows.empty()) << position;
    }
}

TEST_F(DrillDownTest, EveryRowOfAListingPastTheOldTableSizeOpens) {
    const GeneralList list = ListFrom("7:33:46 AM", "250");
    ASSERT_GT(list.rowTable.size(), 2600u);
    // The last index is one less than the size, and the offset turns it into a position.
    const int last = static_cast<int>(list.rowTable.size()) - 1 + kFirstPeriodPosition;
    const std::vector<oracle::Period> general = oracle::General(0, 250, false);
    const std::vector<oracle::Period> expected =
        oracle::Level34(general.back().sign, general.back().ticks);
    const Level34List opened = Open(list, last);
    // With so many rows, the count and the first and last texts of the last drill-down are
    // compared instead of every row.
    ASSERT_EQ(opened.rows.size(), expected.size() + 3);
    const sys_seconds birth = Birth(hours(7), minutes(33), seconds(46));
    EXPECT_EQ(opened.rows[3], oracle::RowText(expected.front(), birth));
    EXPECT_EQ(opened.rows.back(), oracle::RowText(expected.back(), birth));
}

TEST_F(DrillDownTest, LongNamesAndEuropeanDates) {
    const GeneralList list = ListFrom("7:33:46 AM");
    // The style changes the sign names and puts the day before the month; the periods and their
    // times stay the same.
    const Level34List opened =
        OpenPeriodRow(3, list.rowTable, "Ann", RowStyle{true, DateStyle::European});
    EXPECT_EQ(opened.rows[1], "Ann");
    EXPECT_EQ(opened.rows[3], "Aries L3 begins 24/2/2016, 07:33 am");
    EXPECT_EQ(opened.rows[5], k5 + "Taurus L4 begins 27/2/2016, 10:33 am");
}

TEST_F(DrillDownTest, EntriesNoListingWritesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An entry pairs a Julian day with a sign number. The first two have a usable day and a sign
    // that is negative or far too large; the other three have a usable sign and a day that is not
    // a number or is far out of range.
    const RowTable tables[] = {{{2457442.5, -1}},
                               {{2457442.5, std::numeric_limits<std::int32_t>::max()}},
                               {{nan, 0}},
                               {{-1e300, 0}},
                               {{1e300, 0}}};
    for (const RowTable& table : tables) {
        // Position 3 selects the table's single row, so the entry really is read. A position
        // without a row would return an empty list and throw nothing.
        EXPECT_THROW(OpenPeriodRow(3, table, "", RowStyle{}), std::invalid_argument);
    }
}

}  // namespace
}  // namespace kalvero::periods
