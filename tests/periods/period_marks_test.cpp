/*
 * Checks the marks that go with listed periods (place counted from Fortune, peak grade, loosing,
 * in force, past the end) and then the text forms of moments and of the rules. The small functions
 * are checked against tables of literal answers. The parameterised tests build a real listing and
 * compare it row by row with the oracle, which works in whole ticks and turns them into a Julian
 * day only to ask which periods are in force. Rows are matched by index alone, so both sides must
 * list periods in the same order, and their sizes are asserted equal before any indexing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "period_oracle.h"
#include "periods/active_periods.h"
#include "periods/fortune_angle.h"
#include "periods/listing_error.h"
#include "periods/listing_marks.h"
#include "periods/loosing_marks.h"
#include "periods/moment_text.h"
#include "periods/period_listing.h"
#include "periods/rules_in_force.h"
#include "rtl/format_settings.h"
#include "support/shared_settings_guard.h"

namespace kalvero::periods {
namespace {

// The angle is a place from 1 to 12, counted forward with Fortune's sign as the 1st. For sign 24
// from Fortune 11, 24 reduces to sign 0, one step past 11, which gives 2.
TEST(FortuneAngleTest, CountsFromFortunesSignWithItsPeaks) {
    const struct {
        std::int32_t sign;
        int fortune;
        int angle;
        Peak peak;
    } cases[] = {
        {2, 2, 1, Peak::Moderate},    // Fortune's own sign is the 1st
        {11, 2, 10, Peak::Major},     // Pisces from Gemini
        {8, 2, 7, Peak::Moderate},    // the opposite sign
        {5, 2, 4, Peak::Minor},       // Virgo from Gemini
        {1, 2, 12, Peak::None},       // the sign before Fortune's
        {3, 2, 2, Peak::None},        //
        {9, 0, 10, Peak::Major},      // Capricorn from Aries
        {21, 0, 10, Peak::Major},     // a sign number past 11 names the same sign
        {18 + 6, 11, 2, Peak::None},  // Aries after a loosing, from Pisces
        {0, 11, 2, Peak::None},       //
        {6, 6, 1, Peak::Moderate},    //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sign) + " from " + std::to_string(c.fortune));
        // The computed angle feeds PeakOfAngle, so each row tests the two functions as the pair
        // they form, and a wrong angle can show up as a wrong peak too.
        const int angle = AngleFromFortune(c.sign, c.fortune);
        EXPECT_EQ(angle, c.angle);
        EXPECT_EQ(PeakOfAngle(angle), c.peak);
    }
    // Fortune's index has to lie in 0 to 11 and is refused outside it, not reduced. The sign may
    // be any number from 0 up, as the 21 and 24 in the table show.
    EXPECT_THROW(AngleFromFortune(0, 12), std::invalid_argument);
    EXPECT_THROW(AngleFromFortune(0, -1), std::invalid_argument);
    EXPECT_THROW(AngleFromFortune(-1, 0), std::invalid_argument);
    // 0 and 13 are the nearest values on either side of the valid places 1 to 12.
    EXPECT_THROW(PeakOfAngle(0), std::invalid_argument);
    EXPECT_THROW(PeakOfAngle(13), std::invalid_argument);
}

TEST(FortuneAngleTest, PeakNames) {
    EXPECT_EQ(PeakName(Peak::Major), "major");
    EXPECT_EQ(PeakName(Peak::Moderate), "moderate");
    EXPECT_EQ(PeakName(Peak::Minor), "minor");
    // An absent peak has an empty name, so the failure messages below that stream a peak's name
    // show nothing for it.
    EXPECT_EQ(PeakName(Peak::None), "");
}

// One rule of weight for every place that shows rows: major peaks and the periods in force.
TEST(FortuneAngleTest, MajorPeaksAndThePeriodsInForceAreBold) {
    struct Case {
        Peak peak;
        bool inForce;
        bool bold;
    };
    // All eight pairings of the four grades with in force or not. A row is bold when its peak is
    // major or it is in force, so moderate and minor peaks earn no weight by themselves.
    const Case cases[] = {
        {Peak::Major, false, true}, {Peak::Moderate, false, false}, {Peak::Minor, false, false},
        {Peak::None, false, false}, {Peak::Major, true, true},      {Peak::Moderate, true, true},
        {Peak::Minor, true, true},  {Peak::None, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowIsBold(c.peak, c.inForce), c.bold)
            << PeakName(c.peak) << (c.inForce ? " in force" : "");
    }
}

// Lists the worked example for a given count of general periods, passed as text. The start sign
// and the rules are left at the input's own defaults. The guard is declared first and so outlives
// the listing call.
GeneralList WorkedExample(const std::string& count, bool looseBondMajor) {
    const kalvero::testing::SharedSettingsGuard settings;
    GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    input.numberText = count;
    input.looseBondMajor = looseBondMajor;
    GeneralList list;
    ListGeneralPeriods(input, list);
    return list;
}

// Returns the texts of the marked rows in list order. The marks run parallel to the periods, so
// they must be at least as long; the index into them is not checked.
std::vector<std::string> MarkedRows(const std::vector<PeriodRow>& periods,
                                    const std::vector<bool>& marks) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (marks[i]) {
            rows.push_back(RowText(periods[i]));
        }
    }
    return rows;
}

TEST(LoosingMarksTest, MarksThePeriodAfterEachJumpInTheGeneralList) {
    // Sub-period rows are indented by eight spaces and general rows are not, so the expected texts
    // also show which level carries the mark.
    const std::string k8 = "        ";
    // One round of twelve: the general periods with thirteen sub-periods or more (the general
    // row standing for the first), each marked at its thirteenth, opposite the general sign.
    const std::vector<std::string> loosings = {
        k8 + "Sa sub begins 2/24/2056", k8 + "Cp sub begins 11/11/2075",
        k8 + "Aq sub begins 7/3/2100",  k8 + "Pi sub begins 3/26/2119",
        k8 + "Cn sub begins 6/10/2173", k8 + "Le sub begins 1/20/2200"};
    // Twelve sub-periods of one round take 211 months of 30 days, or 6330 days. Gemini's general
    // period of 20 years of 360 days lasts 7200 days, so it reaches a thirteenth; that of Aries,
    // 15 years or 5400 days, does not.
    const GeneralList plain = WorkedExample("12", false);
    EXPECT_EQ(MarkedRows(plain.periods, LoosingMarks(plain.periods)), loosings);

    std::vector<std::string> withGeneral = loosings;
    // With the bond loosed among general periods, the thirteenth takes sign number 0 + 12 + 6 =
    // 18, which is Libra. Its 8 years are too short for a thirteenth sub-period, so it adds just
    // this one mark.
    withGeneral.push_back("Li major and sub begin 2/14/2224");
    const GeneralList loosed = WorkedExample("13", true);
    EXPECT_EQ(MarkedRows(loosed.periods, LoosingMarks(loosed.periods)), withGeneral);
    // Without that loosing the thirteenth general period is plain Aries again. It gets no mark of
    // its own and is too short to hold a marked sub-period, so the expected rows are those of the
    // twelve-period list.
    const GeneralList unloosed = WorkedExample("13", false);
    EXPECT_EQ(MarkedRows(unloosed.periods, LoosingMarks(unloosed.periods)), loosings);
}

TEST(LoosingMarksTest, MarksTheThirteenthLevel3AndLevel4Periods) {
    // The sub-period lasts 900 days. Twelve level-3 periods take 211 times 2.5, or 527.5 days, so
    // the thirteenth begins well inside it, and the twenty-first begins at day 885.
    const GeneralList list = WorkedExample("12", false);
    // The Aquarius sub-period of 1/11/2030: 21 level-3 periods, so one loosing among them.
    const Level34List opened = OpenPeriod(list.rowTable[10], "", RowStyle{});
    const std::vector<bool> marks = LoosingMarks(opened.periods);
    int level3Marked = 0;
    int level4Marked = 0;
    int level3Seen = 0;
    int level4InSequence = 0;
    for (std::size_t i = 0; i < opened.periods.size(); ++i) {
        const PeriodRow& period = opened.periods[i];
        if (period.level == PeriodLevel::Level3) {
            ++level3Seen;
            // Every level-3 period starts a level-4 sequence of its own, so the count restarts
            // here. This relies on each level-3 row being followed directly by its level-4 rows.
            level4InSequence = 0;
            EXPECT_EQ(marks[i], level3Seen == 13) << RowText(period);
            level3Marked += marks[i];
        } else {
            ++level4InSequence;
            EXPECT_EQ(marks[i], level4InSequence == 13) << RowText(period);
            level4Marked += marks[i];
        }
    }
    EXPECT_EQ(level3Seen, 21);
    EXPECT_EQ(level3Marked, 1);
    // A level-4 round takes 211 times 5 hours, nearly 44 days, so only the longer level-3 periods
    // reach a thirteenth. Leo's, at 19 times 2.5 or 47.5 days, is one of them.
    EXPECT_GT(level4Marked, 0);
}

TEST(LoosingMarksTest, GreysTheDrillDownRowsBeyondACutOffSubPeriod) {
    const GeneralList list = WorkedExample("12", false);
    const std::size_t aquarius = 10;  // Aq sub begins 1/11/2030, cut off on 12/7/2030
    // The drill-down follows the sub-period's full 900 days, while in the list it has only 330
    // days before the Taurus general period begins at row 11. The rows after that point are the
    // ones to be greyed.
    const Level34List opened = OpenPeriod(list.rowTable[10], "", RowStyle{});
    const std::vector<bool> beyond =
        BeginsAfterSubPeriod(opened.periods, SubPeriodEnd(list, aquarius));
    // The size stands for "none found yet", so until the first greyed row turns up the loop
    // expects every row to be unmarked.
    std::size_t first = opened.periods.size();
    for (std::size_t i = 0; i < beyond.size(); ++i) {
        if (beyond[i] && first == opened.periods.size()) {
            first = i;
        }
        // Once past the end, every later row is too.
        EXPECT_EQ(beyond[i], i >= first) << RowText(opened.periods[i]);
    }
    // Has to be an ASSERT, because the lines below index the periods with this value.
    ASSERT_LT(first, opened.periods.size());
    EXPECT_GT(first, 0u);
    // The first greyed row begins on or after 12/7/2030 07:33 and the one before it earlier.
    EXPECT_GE(opened.periods[first].julianDay, list.periods[11].julianDay - 1e-8);
    EXPECT_LT(opened.periods[first - 1].julianDay, list.periods[11].julianDay);
    // In a sub-period that is not cut off, only the level-4 periods of its last level-3 period
    // that run past its full length (450 days for Aries) are greyed.
    const Level34List aries = OpenPeriod(list.rowTable[0], "", RowStyle{});
    const std::vector<bool> past = BeginsAfterSubPeriod(aries.periods, SubPeriodEnd(list, 0));
    // In the Aries sub-period the last level-3 period, Aquarius, begins at day 422.5 and runs 75
    // days, to day 497.5. Its level-4 periods from day 450 on are therefore greyed, while its own
    // row is not. The 1e-8 day allowed below is just under a millisecond, which absorbs rounding
    // in the Julian day.
    const double fullEnd = list.frame.birthJulianDay + 450.0;
    int greyed = 0;
    for (std::size_t i = 0; i < past.size(); ++i) {
        EXPECT_EQ(past[i], aries.periods[i].julianDay >= fullEnd - 1e-8)
            << RowText(aries.periods[i]);
        EXPECT_FALSE(past[i] && aries.periods[i].level == PeriodLevel::Level3);
        greyed += past[i];
    }
    EXPECT_GT(greyed, 0);
}

// The marks of a listing's periods against the oracle's account of them: each sign counted by
// hand from the sign the peaks count from, graded by its rule's table, the loosing where the
// oracle's sequences jump, the periods in force at a moment within the opened sub-period, and
// the drill-down's rows that begin at or after that sub-period's end.
struct MarksCase {
    const char* name;
    BirthDate date;
    const char* timeText;
    const char* sign;
    // Must name the same sign as the text above it: the listing is given the name and the oracle
    // the index.
    std::int32_t signIndex;
    int count;
    bool looseBondMajor;
    PeriodRules rules;
    int fortune;         // Fortune's sign index
    int counting;        // the sign index the peaks count from
    // Counts every row of the general list from 0, general periods and sub-periods alike, and must
    // be below the number of rows.
    std::size_t opened;  // the period row opened
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarksCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const MarksCase& c, std::ostream* out) {
    *out << c.name;
}

// Fields not set here, such as pastParent, keep the defaults of PeriodRules. The drill-down test
// expects rows past the sub-period's end, and under PastParentRule::Omit the oracle would produce
// none.
PeriodRules Marking(PeakGradeRule grades, PeaksFromRule from,
                    LoosingRule loosing = LoosingRule::Levels2To4,
                    YearRule year = YearRule::Days360Capricorn27) {
    PeriodRules rules;
    rules.peakGrades = grades;
    rules.peaksFrom = from;
    rules.loosing = loosing;
    rules.year = year;
    return rules;
}

// Each peak grade rule appears in one case. The third counts from the released lot, so its
// counting sign is the start sign 9 and not Fortune's 3; in the others the two indexes are equal.
const MarksCase kMarksCases[] = {
    {"worked example, Fortune in Gemini, the cut-off Aquarius sub-period",
     {2016, 2, 24},
     "7:33:46 AM",
     "Aries",
     0,
     12,
     false,
     Marking(PeakGradeRule::TenthMajor, PeaksFromRule::Fortune),
     2,
     2,
     10},
    {"Leo, bond loosed among general periods, graded by angularity",
     {1987, 11, 3},
     "23:10",
     "Leo",
     4,
     14,
     true,
     Marking(PeakGradeRule::Angularity, PeaksFromRule::Fortune),
     7,
     7,
     40},
    {"Capricorn, peaks from the released lot, the 1st major too",
     {1950, 6, 30},
     "0:00",
     "Capricorn",
     9,
     12,
     false,
     Marking(PeakGradeRule::FirstAndTenthMajor, PeaksFromRule::ReleasedLot),
     3,
     9,
     0},
    {"Leo, loosing at level 2 only, the 10th alone, 365.25-day year",
     {1987, 11, 3},
     "23:10",
     "Leo",
     4,
     14,
     true,
     Marking(PeakGradeRule::TenthOnly, PeaksFromRule::Fortune, LoosingRule::Level2Only,
             YearRule::Days365Capricorn30),
     11,
     11,
     25},
};

// The grade of each place 1 to 12 under a rule.
Peak GradeOfPlace(int place, PeakGradeRule grades) {
    constexpr Peak N = Peak::None;
    constexpr Peak m = Peak::Minor;
    constexpr Peak M = Peak::Moderate;
    constexpr Peak J = Peak::Major;
    // The lambda lets each case return a whole table. TenthMajor leaves the switch and takes the
    // table after it, as would any value not named there.
    const auto table = [grades]() -> std::array<Peak, 12> {
        switch (grades) {
            case PeakGradeRule::FirstAndTenthMajor:
                return {J, N, N, m, N, N, M, N, N, J, N, N};
            case PeakGradeRule::TenthOnly:
                return {N, N, N, N, N, N, N, N, N, J, N, N};
            case PeakGradeRule::Angularity:
                return {J, M, m, J, M, m, J, M, m, J, M, m};
            case PeakGradeRule::TenthMajor:
                break;
        }
        return {M, N, N, m, N, N, M, N, N, J, N, N};
    }();
    // Places count from 1 and the table from 0, so the place has to be 1 to 12.
    return table[static_cast<std::size_t>(place - 1)];
}

// The place of a sign (a sign number) counted forward from `from`, `from` being the 1st.
int PlaceFrom(std::int32_t sign, int from) {
    // Walks the circle one sign at a time, so it does not repeat any modular formula the listing
    // may use. The loop ends only if the sign is not negative, and the count is right only for a
    // start from 0 to 11. Sign 24 from 11 steps from 11 to 0 and gives 2.
    int place = 1;
    for (int s = from; s != sign % 12; s = (s + 1) % 12) {
        ++place;
    }
    return place;
}

// Rounds to the nearest millisecond, for ticks that are not negative. With 5 ticks to the
// millisecond, 12 ticks give 14 / 5 = 2 and 13 ticks give 15 / 5 = 3.
std::int64_t Milliseconds(std::int64_t ticks) {
    return (ticks + oracle::kTicksPerMillisecond / 2) / oracle::kTicksPerMillisecond;
}

// The index of the last of `rows` at `level` that begins at or before `ticks`.
std::size_t InForceAt(const std::vector<oracle::Period>& rows, int level, std::int64_t ticks,
                      std::size_t last) {
    // The size of the rows means that none was found, and it matches no row index in the callers'
    // loops. The bound `last` is itself included; passing the size searches every row.
    std::size_t found = rows.size();
    for (std::size_t k = 0; k <= last && k < rows.size(); ++k) {
        if (rows[k].level == level && rows[k].ticks <= ticks) {
            found = k;
        }
    }
    return found;
}

void ExpectMarksOf(const PeriodMarks& marks, const oracle::Period& period, const MarksCase& c) {
    // The place is worked out again from the oracle's unreduced sign number, so the listing's
    // angle is never used to check itself.
    const int place = PlaceFrom(period.sign, c.counting);
    EXPECT_EQ(marks.angle, place);
    EXPECT_EQ(marks.peak, GradeOfPlace(place, c.rules.peakGrades)) << PeakName(marks.peak);
    EXPECT_EQ(marks.loosing, oracle::FollowsLoosing(period, c.looseBondMajor, c.rules));
}

// Fixture shared by the two oracle tests. It holds the settings guard as a member, so the guard
// covers the whole test body, including the drill-downs opened after the list is built.
class ListingMarksTest : public ::testing::TestWithParam<MarksCase> {
  protected:
    kalvero::testing::SharedSettingsGuard settings_;

    GeneralList List() const {
        const MarksCase& c = GetParam();
        GeneralListingInput input;
        input.birth = c.date;
        input.timeText = c.timeText;
        input.startSignName = c.sign;
        input.numberText = std::to_string(c.count);
        input.looseBondMajor = c.looseBondMajor;
        input.rules = c.rules;
        GeneralList list;
        ListGeneralPeriods(input, list);
        return list;
    }
};

TEST_P(ListingMarksTest, TheGeneralListsMarksAreTheOraclesCountedFromTheCountingSign) {
    const MarksCase& c = GetParam();
    const GeneralList list = List();
    const std::vector<oracle::Period> general =
        oracle::General(c.signIndex, c.count, c.looseBondMajor, c.rules);
    // Ties the counting sign in the case table to the one the listing derives from its rules. If
    // they differed, every place below would be wrong, so the test stops here.
    ASSERT_EQ(PeakCountingSign(list.frame, c.fortune), c.counting);
    ASSERT_LT(c.opened, general.size());
    // An hour into the opened sub-period.
    const std::int64_t at = general[c.opened].ticks + oracle::kTicksPerHour;
    // Turns the oracle's ticks into the Julian day the listing works with. Being an hour past the
    // start keeps rounding in the double from deciding which period is in force.
    const double moment =
        list.frame.birthJulianDay + static_cast<double>(at) / oracle::kTicksPerDay;
    const std::vector<PeriodMarks> marks =
        MarksOfGeneralList(list, c.counting, FindActivePeriods(list.frame, moment));
    ASSERT_EQ(marks.size(), general.size());
    // The general period that contains the opened row. When the opened row is itself a general
    // one, as in the case that opens row 0, this is the same row and only one is active.
    const std::size_t inForce = InForceAt(general, 1, at, c.opened);
    int peaks = 0;
    int loosings = 0;
    for (std::size_t k = 0; k < general.size(); ++k) {
        SCOPED_TRACE("period row " + std::to_string(k));
        ExpectMarksOf(marks[k], general[k], c);
        EXPECT_EQ(marks[k].active, k == c.opened || k == inForce);
        EXPECT_FALSE(marks[k].beyondSubPeriod);
        peaks += marks[k].peak != Peak::None;
        loosings += marks[k].loosing;
        // A general row also stands for its first sub-period. That sub-period has the same sign,
        // so it keeps the angle and peak, but the loosing, active and beyond marks are not carried
        // over.
        const PeriodMarks first = FirstSubPeriodMarks(marks[k]);
        EXPECT_EQ(first.peak, marks[k].peak);
        EXPECT_EQ(first.angle, marks[k].angle);
        EXPECT_FALSE(first.loosing || first.active || first.beyondSubPeriod);
    }
    // Shows that the case really contains peaks and loosings, so the comparisons above were not
    // all between unmarked rows.
    EXPECT_GT(peaks, 0);
    EXPECT_GT(loosings, 0);
    // With no active periods passed in, no row may be marked as in force.
    for (const PeriodMarks& unmarked : MarksOfGeneralList(list, c.counting)) {
        EXPECT_FALSE(unmarked.active);
    }
}

TEST_P(ListingMarksTest, TheDrillDownsMarksAreTheOraclesWithTheRowsPastTheSubPeriodsEnd) {
    const MarksCase& c = GetParam();
    const GeneralList list = List();
    const std::vector<oracle::Period> general =
        oracle::General(c.signIndex, c.count, c.looseBondMajor, c.rules);
    // A sub-period ends in the list where the next row begins, even if its full length runs
    // further. The last row has no successor, so the end of the last general period is used
    // instead.
    const std::int64_t subEnd =
        c.opened + 1 < general.size()
            ? general[c.opened + 1].ticks
            : oracle::GeneralEnd(c.signIndex, c.count, c.looseBondMajor, c.rules);
    // Passing the start makes these ticks count from the birth, on the same scale as subEnd and
    // the moment below.
    const std::vector<oracle::Period> lower =
        oracle::Level34(general[c.opened].sign, general[c.opened].ticks, c.rules);
    const Level34List opened = OpenListedPeriod(c.opened, list, "", RowStyle{});
    const std::int64_t at = general[c.opened].ticks + oracle::kTicksPerHour;
    const double moment =
        list.frame.birthJulianDay + static_cast<double>(at) / oracle::kTicksPerDay;
    const ActivePeriods active = FindActivePeriods(list.frame, moment);
    const std::vector<PeriodMarks> marks =
        MarksOfLevel34List(list, c.opened, opened, c.counting, active);
    ASSERT_EQ(marks.size(), lower.size());
    // The shortest level-4 period lasts at least 8 times 5, or 40 hours. One hour in, the rows in
    // force are therefore the first level-3 row and the level-4 row right after it.
    const std::size_t level3 = InForceAt(lower, 3, at, lower.size());
    const std::size_t level4 = InForceAt(lower, 4, at, lower.size());
    int beyond = 0;
    for (std::size_t k = 0; k < lower.size(); ++k) {
        SCOPED_TRACE("drill-down row " + std::to_string(k));
        ExpectMarksOf(marks[k], lower[k], c);
        // Both sides are rounded to the millisecond before they are compared, so a start a tick or
        // two short of the end can still count as lying at the end.
        EXPECT_EQ(marks[k].beyondSubPeriod, Milliseconds(lower[k].ticks) >= Milliseconds(subEnd));
        EXPECT_EQ(marks[k].active, k == level3 || k == level4);
        beyond += marks[k].beyondSubPeriod;
    }
    EXPECT_GT(beyond, 0);
    // The periods in force are marked only in the drill-down of the sub-period in force.
    const std::size_t other = c.opened == 0 ? 1 : c.opened - 1;
    // The same active periods are passed with a neighbouring sub-period. Row 0 has no row before
    // it, so it takes row 1, which also keeps the unsigned index from wrapping.
    for (const PeriodMarks& unmarked : MarksOfLevel34List(
             list, other, OpenListedPeriod(other, list, "", RowStyle{}), c.counting, active)) {
        EXPECT_FALSE(unmarked.active);
    }
    // The number of rows is the first index past the end, and it must be refused even though the
    // opened drill-down passed with it is a real one.
    EXPECT_THROW(MarksOfLevel34List(list, general.size(), opened, c.counting, active),
                 std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Listings, ListingMarksTest, ::testing::ValuesIn(kMarksCases),
                         [](const ::testing::TestParamInfo<MarksCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and the case names contain spaces and commas, so the index
                             // is used.
                             return "case" + std::to_string(info.index);
                         });

TEST(MomentTextTest, ReadsDatesAndTimesAndRefusesAnythingElse) {
    const struct {
        const char* text;
        BirthDate date;
        int hour;
        int minute;
    } readable[] = {
        {"2016-2-24", {2016, 2, 24}, 0, 0},
        {"2016-02-24T07:33", {2016, 2, 24}, 7, 33},
        {"2016-02-24 23:59", {2016, 2, 24}, 23, 59},
        {"-99-2-24T19:00", {-99, 2, 24}, 19, 0},
        {"0-1-1", {0, 1, 1}, 0, 0},
    };
    // A date alone means midnight. Years may be zero or negative, and the month and day may have
    // one digit or two.
    for (const auto& c : readable) {
        SCOPED_TRACE(c.text);
        const LocalMoment moment = ParseMomentText(c.text);
        EXPECT_EQ(moment.date.year, c.date.year);
        EXPECT_EQ(moment.date.month, c.date.month);
        EXPECT_EQ(moment.date.day, c.date.day);
        EXPECT_EQ(moment.hour, c.hour);
        EXPECT_EQ(moment.minute, c.minute);
    }
    // Among the rules broken here: the hour needs two digits and stops at 23, minutes stop at 59,
    // a T must be followed by a time, and seconds, slashes and a plus sign are not accepted.
    for (const char* text :
         {"", "2016", "2016-2", "2016-2-24T", "2016-2-24T7:33", "2016-2-24T24:00",
          "2016-2-24T12:60", "2016-2-24T12:3a", "2016/2/24", "+2016-2-24", "2016-2-24T07:33:00",
          "2016--2-24", "99999999999-1-1", "2016-123-1", "2016-2-24x"}) {
        SCOPED_TRACE(text);
        try {
            ParseMomentText(text);
            // Reached only if the text was accepted. Without it, a parser that never throws would
            // pass this loop.
            ADD_FAILURE() << "read";
        } catch (const EMomentText& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a moment: write Y-M-D or Y-M-DTHH:MM");
        }
    }
    // These texts have the right form but name a date that cannot be listed, so they raise a
    // different exception from malformed text.
    EXPECT_THROW(ParseMomentText("2016-2-30"), EListingOutOfRange);
    EXPECT_THROW(ParseMomentText("10000-1-1"), EListingOutOfRange);
}

TEST(MomentTextTest, WritesTheInstantAsTheRowsShowIt) {
    // 2457442.5 is midnight starting 24 February 2016.
    const struct {
        double julianDay;
        const char* text;
    } cases[] = {
        {2457442.5, "2016-02-24 00:00"},
        {2457442.5 + 27226.0 / 86400.0, "2016-02-24 07:33"},
        {2457443.5 - 0.4 / 86400000.0, "2016-02-25 00:00"},  // rounds to the next midnight
        {2457443.5 - 1.0 / 86400.0, "2016-02-24 23:59"},     // minutes cut, not rounded
        {2299160.5, "1582-10-15 00:00"},                     // the first Gregorian day
        {2299160.5 - 1.0 / 1440.0, "1582-10-04 23:59"},      // the last Julian one
        {1684952.5, "-0099-02-24 00:00"},
        {-0.5, "-4712-01-01 00:00"},
    };
    // The instant is rounded to the millisecond first and its seconds are cut afterwards. That is
    // why 0.4 ms before midnight shows the next day, while a full second before it still shows
    // 23:59.
    for (const auto& c : cases) {
        EXPECT_EQ(MomentText(c.julianDay), c.text) << c.julianDay;
    }
    EXPECT_EQ(MomentText(MomentJulianDay(ParseMomentText("-99-2-24T19:00"))), "-0099-02-24 19:00");
    // Julian days begin at noon, so noon comes out as a whole number and can be compared exactly.
    EXPECT_EQ(MomentJulianDay(ParseMomentText("2016-2-24T12:00")), 2457443.0);
    // -0.5, the midnight in the table's last row, is still written, while -1.0 is refused.
    EXPECT_THROW(MomentText(-1.0), std::invalid_argument);
    EXPECT_THROW(MomentText(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(MomentTextTest, ReadsTheDateInTheDateStyleOrAsIso) {
    using calendar::DateStyle;
    const struct {
        const char* text;
        DateStyle style;
        BirthDate date;
        int hour;
        int minute;
    } readable[] = {
        {"2/24/2016 07:33", DateStyle::American, {2016, 2, 24}, 7, 33},
        {"24/2/2016 07:33", DateStyle::European, {2016, 2, 24}, 7, 33},
        {"24.2.2016 23:59", DateStyle::European, {2016, 2, 24}, 23, 59},
        {"2016/2/24 07:33", DateStyle::Scientific, {2016, 2, 24}, 7, 33},
        {"02/24/2016", DateStyle::American, {2016, 2, 24}, 0, 0},
        {"5/28/-584 12:00", DateStyle::American, {-584, 5, 28}, 12, 0},
        // ISO 8601 in every style, as the command line writes moments.
        {"2016-02-24 07:33", DateStyle::European, {2016, 2, 24}, 7, 33},
        {"2016-02-24T07:33", DateStyle::American, {2016, 2, 24}, 7, 33},
        {"-99-2-24", DateStyle::Scientific, {-99, 2, 24}, 0, 0},
    };
    for (const auto& c : readable) {
        SCOPED_TRACE(c.text);
        const LocalMoment moment = ParseStyledMomentText(c.text, c.style);
        EXPECT_EQ(moment.date.year, c.date.year);
        EXPECT_EQ(moment.date.month, c.date.month);
        EXPECT_EQ(moment.date.day, c.date.day);
        EXPECT_EQ(moment.hour, c.hour);
        EXPECT_EQ(moment.minute, c.minute);
    }
    const struct {
        const char* text;
        DateStyle style;
        // The field order the message has to name for that style. The ISO form is offered beside
        // it in every style.
        const char* form;
    } unreadable[] = {
        {"", DateStyle::American, "M/D/Y"},
        {"24/2/2016 7:33", DateStyle::European, "D/M/Y"},
        {"2016/2/24 07:33 pm", DateStyle::Scientific, "Y/M/D"},
        {"2/24 07:33", DateStyle::American, "M/D/Y"},
        {"2/24/2016/1", DateStyle::American, "M/D/Y"},
        {"2/24/2016 24:00", DateStyle::American, "M/D/Y"},
        {"2/-24/2016", DateStyle::American, "M/D/Y"},
        {"2016-2-24T7:33", DateStyle::European, "D/M/Y"},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.text);
        try {
            ParseStyledMomentText(c.text, c.style);
            ADD_FAILURE() << "read";
        } catch (const EMomentText& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(c.text) +
                                                     "' is not a moment: write " + c.form +
                                                     " HH:MM or Y-M-D HH:MM");
        }
    }
    // Read in the wrong style, the 24th month is no month.
    EXPECT_THROW(ParseStyledMomentText("2/24/2016", DateStyle::European), EListingOutOfRange);
    // Readable in this style, but February has no 30th, so it is refused as a date and not as
    // text.
    EXPECT_THROW(ParseStyledMomentText("2/30/2016", DateStyle::American), EListingOutOfRange);
}

TEST(MomentTextTest, WritesTheInstantInTheDateStyle) {
    using calendar::DateStyle;
    // 2457442.5 is midnight starting 24 February 2016; 27226 s is 7:33:46.
    const double birth = 2457442.5 + 27226.0 / 86400.0;
    // Styled dates have no leading zeros, unlike the ISO form, while the hour keeps two digits on
    // the 24-hour clock.
    EXPECT_EQ(StyledMomentText(birth, DateStyle::American), "2/24/2016 07:33");
    EXPECT_EQ(StyledMomentText(birth, DateStyle::European), "24/2/2016 07:33");
    EXPECT_EQ(StyledMomentText(birth, DateStyle::Scientific), "2016/2/24 07:33");
    EXPECT_EQ(StyledMomentTextWithSeconds(birth, DateStyle::European), "24/2/2016 07:33:46");
    EXPECT_EQ(StyledDateText(birth, DateStyle::Scientific), "2016/2/24");
    // The date alone goes through the same rounding to the millisecond, so it cannot disagree with
    // the date shown beside a time.
    EXPECT_EQ(StyledDateText(2457443.5 - 0.4 / 86400000.0, DateStyle::American), "2/25/2016");
    EXPECT_EQ(StyledMomentText(2299160.5 - 1.0 / 1440.0, DateStyle::European), "4/10/1582 23:59");
    EXPECT_EQ(StyledMomentText(1684952.5 + 0.75, DateStyle::American), "2/24/-99 18:00");
    // What it writes, it reads back, in every style.
    for (const DateStyle style :
         {DateStyle::American, DateStyle::European, DateStyle::Scientific}) {
        const std::string text = StyledMomentText(birth, style);
        // The written text drops the 46 seconds, so the value read back is compared to the minute
        // and not with the birth itself.
        EXPECT_EQ(MomentText(MomentJulianDay(ParseStyledMomentText(text, style))),
                  "2016-02-24 07:33")
            << text;
    }
    EXPECT_THROW(StyledMomentText(-1.0, DateStyle::American), std::invalid_argument);
}

TEST(RulesInForceTest, OneLineWithTheSwitchStateOnRequest) {
    const std::string rules = RulesInForce();
    EXPECT_EQ(rules.find('\n'), std::string::npos);
    for (const char* part : {"360-day year", "Capricorn 27 years", "2.5 days", "5 hours",
                             "twelfth period", "\"Loose Bond In Major\""}) {
        EXPECT_NE(rules.find(part), std::string::npos) << part;
    }
    // The switch state goes in before the closing full stop, so the expected text drops the last
    // character and puts the stop back after the bracket.
    EXPECT_EQ(RulesInForce(true), rules.substr(0, rules.size() - 1) + " (on).");
    EXPECT_EQ(RulesInForce(false), rules.substr(0, rules.size() - 1) + " (off).");
    EXPECT_EQ(RulesInForce(PeriodRules{}, true), RulesInForce(true));
}

TEST(RulesInForceTest, NamesTheYearAndTheLoosingOfTheRulesChosen) {
    struct Case {
        YearRule year;
        LoosingRule loosing;
        std::vector<std::string> named;
        // Words that belong to the other rules. The factor 1.0145833, which is 365.25 / 360 to
        // seven places, may appear only with the 365.25-day year.
        std::vector<std::string> notNamed;
    };
    const std::vector<Case> cases = {
        {YearRule::Days360Capricorn30,
         LoosingRule::Levels2To4,
         {"360-day year", "Capricorn 30 years", "twelfth period of every sequence"},
         {"Capricorn 27", "1.0145833"}},
        {YearRule::Days365Capricorn30,
         LoosingRule::Level2Only,
         {"365.25-day year", "Capricorn 30 years", "times 1.0145833", "twelfth sub-period"},
         {"360-day", "every sequence"}},
        {YearRule::Days360Capricorn27,
         LoosingRule::Never,
         {"360-day year", "Capricorn 27 years", "only among general periods"},
         {"twelfth"}},
    };
    for (const Case& c : cases) {
        PeriodRules rules;
        rules.year = c.year;
        rules.loosing = c.loosing;
        const std::string line = RulesInForce(rules, false);
        for (const std::string& part : c.named) {
            EXPECT_NE(line.find(part), std::string::npos) << line << " lacks " << part;
        }
        for (const std::string& part : c.notNamed) {
            EXPECT_EQ(line.find(part), std::string::npos) << line << " has " << part;
        }
        // The ending " (off)." is seven characters long, counting the space and the full stop.
        EXPECT_EQ(line.substr(line.size() - 7), " (off).") << line;
    }
}

}  // namespace
}  // namespace kalvero::periods
