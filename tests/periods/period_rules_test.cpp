/*
 * Checks the general list and its drill-downs by working out the expected rows with the integer
 * oracle and comparing the row texts. The fixture turns a birth and a set of rules into a
 * GeneralList, opens chosen rows of it with OpenListedPeriod, and sets those against
 * oracle::Level34. The listing tests vary the year, the loosing or the treatment of rows past the
 * parent's end over the three births. The loosing test needs no oracle: it compares day counts
 * with sums of years. The peak tests call their rule functions directly.
 */
#include "periods/period_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "period_oracle.h"
#include "periods/active_periods.h"
#include "periods/fortune_angle.h"
#include "periods/loosing_marks.h"
#include "periods/period_listing.h"
#include "support/shared_settings_guard.h"

namespace kalvero::periods {
namespace {

using namespace std::chrono;

// A few births: the worked example, a late evening from Leo with the loosing among general
// periods, and a birth at midnight from Capricorn.
struct Birth {
    BirthDate date;
    const char* timeText;
    sys_seconds instant;
    const char* sign;
    std::int32_t signIndex;
    int count;
    bool looseBondMajor;
};

// The listing reads date, timeText and sign, while the oracle reads instant and signIndex, so each
// entry must give the same moment and the same sign twice, with Aries as 0. Leo has 14 periods
// because the jump among general periods first shows at the 13th: 4 + 12 + 6 = 22, and 22 % 12 =
// 10, Aquarius, where a plain count would come back to Leo.
const Birth kBirths[] = {
    {{2016, 2, 24},
     "7:33:46 AM",
     sys_days{2016y / 2 / 24} + 7h + 33min + 46s,
     "Aries",
     0,
     12,
     false},
    {{1987, 11, 3}, "23:10", sys_days{1987y / 11 / 3} + 23h + 10min, "Leo", 4, 14, true},
    {{1950, 6, 30}, "0:00", sys_days{1950y / 6 / 30}, "Capricorn", 9, 12, false},
};

// The other rules keep their defaults, so a mismatch points to the year rule alone.
PeriodRules WithYear(YearRule year) {
    PeriodRules rules;
    rules.year = year;
    return rules;
}
PeriodRules WithLoosing(LoosingRule loosing) {
    PeriodRules rules;
    rules.loosing = loosing;
    return rules;
}

class PeriodRulesTest : public ::testing::Test {
  protected:
    // As a fixture member it is built before each test body and destroyed after it, so it spans
    // all the listings a test makes.
    kalvero::testing::SharedSettingsGuard settings_;

    static GeneralList List(const Birth& birth, const PeriodRules& rules) {
        GeneralListingInput input;
        input.birth = birth.date;
        input.timeText = birth.timeText;
        input.startSignName = birth.sign;
        input.numberText = std::to_string(birth.count);
        input.looseBondMajor = birth.looseBondMajor;
        input.rules = rules;
        GeneralList list;
        ListGeneralPeriods(input, list);
        return list;
    }

    // The general list and drill-downs of it against the oracle under the rules.
    static void ExpectListingMatchesTheOracle(const Birth& birth, const PeriodRules& rules) {
        const GeneralList list = List(birth, rules);
        const std::vector<oracle::Period> general =
            oracle::General(birth.signIndex, birth.count, birth.looseBondMajor, rules);
        const std::int64_t end =
            oracle::GeneralEnd(birth.signIndex, birth.count, birth.looseBondMajor, rules);
        // The sizes must agree before the loop, which indexes the list by the oracle's count. A
        // failed ASSERT returns from this helper only, so the calling test still goes on to its
        // next birth.
        ASSERT_EQ(list.periods.size(), general.size());
        for (std::size_t k = 0; k < general.size(); ++k) {
            // Three lines stand before the first period in rows but not in periods, hence the
            // shift by 3. The opened lists below have the same three.
            ASSERT_EQ(list.rows[k + 3], oracle::RowText(general[k], birth.instant)) << "row " << k;
            // Every fifth row, and every row its general period may cut off.
            const bool cutOff = k + 1 == general.size() || general[k + 1].level == 1;
            if (k % 5 != 0 && !cutOff) {
                continue;
            }
            // A listed sub-period ends where the next row begins, and the last one ends with the
            // last general period. For a general row the next row is its second sub-period, so
            // opening the general row gives the first sub-period. The oracle heeds this end only
            // under PastParentRule::Omit.
            const std::int64_t subEnd = k + 1 < general.size() ? general[k + 1].ticks : end;
            const std::vector<oracle::Period> expected =
                oracle::Level34(general[k].sign, general[k].ticks, rules, subEnd);
            const Level34List opened =
                OpenListedPeriod(static_cast<int>(k) + kFirstPeriodPosition, list, "", RowStyle{});
            ASSERT_EQ(opened.rows.size(), expected.size() + 3) << "period row " << k;
            for (std::size_t r = 0; r < expected.size(); ++r) {
                ASSERT_EQ(opened.rows[r + 3], oracle::RowText(expected[r], birth.instant))
                    << "period row " << k << ", row " << r;
            }
        }
    }
};

TEST_F(PeriodRulesTest, EveryYearRuleListsAndOpensAsTheOracleCounts) {
    for (const YearRule year : {YearRule::Days360Capricorn27, YearRule::Days360Capricorn30,
                                YearRule::Days365Capricorn30}) {
        for (const Birth& birth : kBirths) {
            SCOPED_TRACE(std::to_string(static_cast<int>(year)) + " " + birth.sign);
            ExpectListingMatchesTheOracle(birth, WithYear(year));
        }
    }
}

TEST_F(PeriodRulesTest, EveryLoosingRuleListsAndOpensAsTheOracleCounts) {
    for (const LoosingRule loosing :
         {LoosingRule::Levels2To4, LoosingRule::Level2Only, LoosingRule::Never}) {
        for (const Birth& birth : kBirths) {
            SCOPED_TRACE(std::to_string(static_cast<int>(loosing)) + " " + birth.sign);
            ExpectListingMatchesTheOracle(birth, WithLoosing(loosing));
        }
    }
}

TEST_F(PeriodRulesTest, RowsPastTheParentsEndAreLeftOutOnlyWhenChosen) {
    PeriodRules omit;
    omit.pastParent = PastParentRule::Omit;
    omit.year = YearRule::Days365Capricorn30;
    for (const Birth& birth : kBirths) {
        SCOPED_TRACE(birth.sign);
        ExpectListingMatchesTheOracle(birth, omit);
        // The same year rule with the rows past the end kept, so both treatments are compared on
        // equal lengths.
        ExpectListingMatchesTheOracle(birth, WithYear(omit.year));
    }
    // The worked example's Aquarius sub-period (position 13) is cut off by the Taurus general
    // period: greyed rows run on to July 2032, left-out ones stop before 12/7/2030.
    const GeneralList grey = List(kBirths[0], {});
    const GeneralList cut = List(kBirths[0], PeriodRules{.pastParent = PastParentRule::Omit});
    // Position 13 is period index 10, as the first period stands at position 3. Aquarius begins
    // 169 years times 30 = 5070 days after the birth and Aries ends at 15 * 360 = 5400, so only
    // 330 of the sub-period's 900 days lie inside its parent.
    const Level34List all = OpenListedPeriod(13, grey, "", RowStyle{});
    const Level34List kept = OpenListedPeriod(13, cut, "", RowStyle{});
    EXPECT_EQ(all.rows.back(), "     Aq L4 begins 7/19/2032, 12:33 pm");
    ASSERT_LT(kept.periods.size(), all.periods.size());
    EXPECT_LT(kept.periods.back().julianDay, grey.periods[11].julianDay);
    const std::vector<bool> past = BeginsAfterSubPeriod(all.periods, SubPeriodEnd(grey, 10));
    // The kept rows are the beginning of the full list, so their count is the index of the first
    // row left out. The ASSERT_LT above makes that index valid.
    EXPECT_TRUE(past[kept.periods.size()]);
    EXPECT_FALSE(past[kept.periods.size() - 1]);
}

// The loosing of the bond at level 2 comes after a full round of twelve sub-periods: the years
// of all twelve signs, 211 with Capricorn 27 (214 with 30), times 30 days (365.25 / 12 under
// the 365.25-day year). Only general periods longer than that round hold it: Gemini, Cancer,
// Leo, Virgo, Capricorn and Aquarius.
TEST_F(PeriodRulesTest, TheLoosingFallsOneRoundOfYearsAfterTheGeneralStartInSixSigns) {
    const struct {
        YearRule year;
        double roundDays;
    } cases[] = {{YearRule::Days360Capricorn27, 211 * 30.0},
                 {YearRule::Days360Capricorn30, 214 * 30.0},
                 {YearRule::Days365Capricorn30, 214 * 365.25 / 12}};
    // A general period lasts its years times 360 days and a round 211 (or 214) times 30, so a sign
    // holds the loosing when 12 times its years exceeds that sum. Leo passes with 19 * 12 = 228;
    // Aries and Scorpio fail with 15 * 12 = 180. The 365.25-day year stretches both sides alike.
    const bool holdsLoosing[12] = {false, false, true,  true, true, true,
                                   false, false, false, true, true, false};
    for (const auto& c : cases) {
        for (std::int32_t start = 0; start < 12; ++start) {
            Birth birth = kBirths[0];
            birth.signIndex = start;
            // Twelve general periods visit each sign once from any start, which is why six
            // loosings are expected every time.
            birth.count = 12;
            const char* names[12] = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                     "Leo",         "Virgo",     "Libra",    "Scorpio",
                                     "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
            birth.sign = names[start];
            const GeneralList list = List(birth, WithYear(c.year));
            const std::vector<bool> marks = LoosingMarks(list.periods);
            // Points into list.periods, which lives as long as this pass. The first row is a
            // general period, so the pointer is set before a sub-period row uses it.
            const PeriodRow* general = nullptr;
            int loosings = 0;
            for (std::size_t k = 0; k < list.periods.size(); ++k) {
                const PeriodRow& row = list.periods[k];
                if (row.level == PeriodLevel::General) {
                    general = &row;
                    EXPECT_FALSE(marks[k]);
                    continue;
                }
                if (!marks[k]) {
                    continue;
                }
                ++loosings;
                SCOPED_TRACE(row.signName + " after " + general->signName);
                EXPECT_TRUE(holdsLoosing[general->sign % 12]);
                // Signs are compared unreduced: the 13th sub-period is twelve steps on plus the
                // jump of six. From Gemini, 2 + 18 = 20, and 20 % 12 = 8, Sagittarius.
                EXPECT_EQ(row.sign, general->sign + 18);
                // Julian days are floating point, so a rounding margin is needed; 1e-6 day is less
                // than a tenth of a second.
                EXPECT_NEAR(row.julianDay - general->julianDay, c.roundDays, 1e-6);
            }
            EXPECT_EQ(loosings, 6);
            // Without the loosing the same rows carry on forward and none is marked.
            const GeneralList never = List(birth, WithLoosing(LoosingRule::Never));
            for (const bool mark : LoosingMarks(never.periods)) {
                EXPECT_FALSE(mark);
            }
        }
    }
}

TEST(PeakRulesTest, EachGradingRuleGradesTheTwelvePlaces) {
    using enum Peak;
    const struct {
        PeakGradeRule rule;
        Peak byAngle[12];
    } cases[] = {
        {PeakGradeRule::TenthMajor,
         {Moderate, None, None, Minor, None, None, Moderate, None, None, Major, None, None}},
        {PeakGradeRule::FirstAndTenthMajor,
         {Major, None, None, Minor, None, None, Moderate, None, None, Major, None, None}},
        {PeakGradeRule::TenthOnly,
         {None, None, None, None, None, None, None, None, None, Major, None, None}},
        {PeakGradeRule::Angularity,
         {Major, Moderate, Minor, Major, Moderate, Minor, Major, Moderate, Minor, Major, Moderate,
          Minor}},
    };
    for (const auto& c : cases) {
        for (int angle = 1; angle <= 12; ++angle) {
            // Angles count from 1 and the table from 0. Under Angularity the grades repeat every
            // three places, so angles 1, 4, 7 and 10 are all Major.
            EXPECT_EQ(PeakOfAngle(angle, c.rule), c.byAngle[angle - 1])
                << static_cast<int>(c.rule) << " angle " << angle;
        }
        // 13 and 0 lie just outside the valid range of 1 to 12 on either side.
        EXPECT_THROW(PeakOfAngle(13, c.rule), std::invalid_argument);
        EXPECT_THROW(PeakOfAngle(0, c.rule), std::invalid_argument);
    }
}

TEST(PeakRulesTest, PeaksCountFromFortuneOrTheReleasedLot) {
    // The two signs differ, so the result shows which argument the rule picked.
    EXPECT_EQ(PeakCountingSign(PeaksFromRule::Fortune, 3, 8), 3);
    EXPECT_EQ(PeakCountingSign(PeaksFromRule::ReleasedLot, 3, 8), 8);
}

TEST(PeakRulesTest, SpiritMovesOnOnlyWhenChosenAndSharingFortunesSign) {
    EXPECT_EQ(SpiritReleaseSign(SpiritShiftRule::Off, 5, 5), 5);
    EXPECT_EQ(SpiritReleaseSign(SpiritShiftRule::On, 5, 5), 6);
    // The move to the next sign wraps round the zodiac: after Pisces, 11, comes Aries, 0.
    EXPECT_EQ(SpiritReleaseSign(SpiritShiftRule::On, 11, 11), 0);
    EXPECT_EQ(SpiritReleaseSign(SpiritShiftRule::On, 5, 4), 5);
}

}  // namespace
}  // namespace kalvero::periods
