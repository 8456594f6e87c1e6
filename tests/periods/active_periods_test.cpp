/*
 * Checks FindActivePeriods, which works from a listing's frame and a moment, against the rows that
 * ListGeneralPeriods and OpenPeriodRow write. ListOf builds the listing, ExpectAgreesWithTheLists
 * finds the active row at four levels by a plain scan, and ExpectPeriod compares sign, start, end
 * and row index. The scan goes from the outer level inwards, because each level's end limits the
 * level below it. Further tests pin published dates, the loosing flags, the refusal of moments
 * outside the listing and SubPeriodEnd.
 */
#include "periods/active_periods.h"
#include "support/shared_settings_guard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "periods/moment_text.h"
#include "periods/period_listing.h"
#include "periods/row_format.h"
#include "rtl/format_settings.h"

namespace kalvero::periods {
namespace {

// Julian days count in days, so a millisecond is one part in 86,400,000 of a day.
constexpr double kMillisecond = 1.0 / 86400000.0;

// The worked example: 24 February 2016, 7:33:46 AM, Aries, 12 general periods.
GeneralListingInput WorkedExample(const std::string& count = "12", bool looseBondMajor = false) {
    GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    input.numberText = count;
    input.looseBondMajor = looseBondMajor;
    return input;
}

// The guard is declared before the listing is made, so it stays in force until the function
// returns.
GeneralList ListOf(const GeneralListingInput& input) {
    const kalvero::testing::SharedSettingsGuard settings;
    GeneralList list;
    ListGeneralPeriods(input, list);
    return list;
}

// The callers give minutes at the finest, so a birth time's seconds have to be added separately.
double At(const std::string& text) {
    return MomentJulianDay(ParseMomentText(text));
}

// The index of the last period of `periods[from, to)` at `level` (or, with `orUpper`, also
// at the level above) that begins at or before the moment, scanning the rows one by one.
std::size_t LastBeginningBy(const std::vector<PeriodRow>& periods, std::size_t from, std::size_t to,
                            std::int64_t moment, PeriodLevel level, PeriodLevel alsoLevel) {
    // The value `to` means that no row matched; ExpectPeriod's bounds check then stops before
    // indexing, since the callers pass the list's size.
    std::size_t found = to;
    for (std::size_t i = from; i < to; ++i) {
        const bool atLevel = periods[i].level == level || periods[i].level == alsoLevel;
        // Comparing whole milliseconds keeps rounding in the last bits of a Julian day from moving
        // a moment across a boundary.
        if (atLevel && MillisecondCount(periods[i].julianDay) <= moment) {
            found = i;
        }
    }
    return found;
}

// The end of period i: the start of the next row at its own level or the level above,
// or the parent's end when that comes first.
double EndOf(const std::vector<PeriodRow>& periods, std::size_t i, PeriodLevel level,
             PeriodLevel upper, double parentEnd) {
    for (std::size_t j = i + 1; j < periods.size(); ++j) {
        if (periods[j].level == level || periods[j].level == upper) {
            const double next = periods[j].julianDay;
            // The next row can begin after the parent has ended: the Aquarius sub-period is cut
            // off on 12/7/2030, but its drill-down has rows into July 2032. The parent's end wins
            // there.
            return MillisecondCount(next) < MillisecondCount(parentEnd) ? next : parentEnd;
        }
    }
    return parentEnd;
}

// A row index outside the list ends this helper at the first assertion, before periods[row] is
// read.
void ExpectPeriod(const ActivePeriod& active, const std::vector<PeriodRow>& periods,
                  std::size_t row, double ends, const std::string& what) {
    ASSERT_LT(row, periods.size()) << what;
    EXPECT_EQ(active.rowIndex, row) << what;
    EXPECT_EQ(active.sign, periods[row].sign) << what;
    // The start must be the very same double as the row's, while the end below need only agree to
    // the millisecond.
    EXPECT_EQ(active.begins, periods[row].julianDay) << what;
    EXPECT_EQ(MillisecondCount(active.ends), MillisecondCount(ends)) << what;
}

// The finder against the rows of the general list and of the drill-down of the active row.
void ExpectAgreesWithTheLists(const GeneralList& list, double moment) {
    const ActivePeriods active = FindActivePeriods(list.frame, moment);
    const std::int64_t at = MillisecondCount(moment);
    const std::vector<PeriodRow>& general = list.periods;
    const std::size_t g =
        LastBeginningBy(general, 0, general.size(), at, PeriodLevel::General, PeriodLevel::General);
    const double generalEnd =
        EndOf(general, g, PeriodLevel::General, PeriodLevel::General, ListingEnd(list.frame));
    ExpectPeriod(active.levels[0], general, g, generalEnd, "level 1");

    // A general period's row also stands for its first sub-period, so the scan starts at g and
    // accepts General rows too. Within the first sub-period s equals g. General rows after g begin
    // later than the moment and cannot match.
    const std::size_t s =
        LastBeginningBy(general, g, general.size(), at, PeriodLevel::Sub, PeriodLevel::General);
    const double subEnd = EndOf(general, s, PeriodLevel::Sub, PeriodLevel::General, generalEnd);
    ExpectPeriod(active.levels[1], general, s, subEnd, "level 2");
    // SubPeriodEnd must give the same end as the scan, including where a general period cuts its
    // last sub-period short.
    EXPECT_EQ(MillisecondCount(subEnd), MillisecondCount(SubPeriodEnd(list, s)));

    // Positions count the heading lines above the periods, so row 0 is opened at position 3 and
    // row 10 at 13. The frame's own rules are passed so that the drill-down uses the same year and
    // loosing rule as the finder.
    const Level34List opened = OpenPeriodRow(static_cast<int>(s) + kFirstPeriodPosition,
                                             list.rowTable, "", RowStyle{}, list.frame.rules);
    const std::vector<PeriodRow>& lower = opened.periods;
    const std::size_t l3 =
        LastBeginningBy(lower, 0, lower.size(), at, PeriodLevel::Level3, PeriodLevel::Level3);
    const double level3End = EndOf(lower, l3, PeriodLevel::Level3, PeriodLevel::Level3, subEnd);
    ExpectPeriod(active.levels[2], lower, l3, level3End, "level 3");

    // Level-3 and level-4 periods have separate rows, so the scan from l3 asks for Level4 alone.
    // The end still looks for Level3 rows, because a new level-3 period also closes the level-4
    // one.
    const std::size_t l4 =
        LastBeginningBy(lower, l3, lower.size(), at, PeriodLevel::Level4, PeriodLevel::Level4);
    ExpectPeriod(active.levels[3], lower, l4,
                 EndOf(lower, l4, PeriodLevel::Level4, PeriodLevel::Level3, level3End), "level 4");
    // Ends are capped by their parents, so the innermost period is the first to change.
    EXPECT_EQ(active.nextChange, active.levels[3].ends);
    for (const ActivePeriod& period : active.levels) {
        // Periods are half-open: the start belongs to the period and the end to the next one.
        EXPECT_LE(MillisecondCount(period.begins), at);
        EXPECT_LT(at, MillisecondCount(period.ends));
    }
}

TEST(ActivePeriodsTest, AgreesWithTheListsAtTellingMoments) {
    const GeneralList list = ListOf(WorkedExample());
    const double birth = list.frame.birthJulianDay;
    const double taurusSub = list.periods[1].julianDay;       // Ta sub begins 5/19/2017
    const double aquariusSub = list.periods[10].julianDay;    // Aq sub begins 1/11/2030, cut off
    const double taurusGeneral = list.periods[11].julianDay;  // Ta major and sub begin 12/7/2030
    const double end = ListingEnd(list.frame);
    // The moments sit on boundaries, just before them and well inside periods. The Aquarius
    // sub-period has 330 days before the cut, so 200.25 days in is still inside it. The level-4
    // case adds 46 seconds because the birth at 7:33:46 carries its seconds into the later starts.
    const struct {
        const char* name;
        double moment;
    } cases[] = {
        {"the birth", birth},
        {"a sub-period's start", taurusSub},
        {"a millisecond before it", taurusSub - kMillisecond},
        {"a general period's start", taurusGeneral},
        {"a millisecond before it", taurusGeneral - kMillisecond},
        {"inside the cut-off Aquarius sub-period", aquariusSub + 200.25},
        {"the cut-off sub-period's last millisecond", taurusGeneral - 2 * kMillisecond},
        {"the last general period", end - 1000.0},
        {"the last millisecond listed", end - kMillisecond},
        {"a level-4 start (Ta L4 6/3/2016 02:33)", At("2016-06-03T02:33") + 46.0 / 86400.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAgreesWithTheLists(list, c.moment);
    }
}

TEST(ActivePeriodsTest, AgreesWithTheListsThroughoutTwoRoundsWithTheGeneralLoosing) {
    const GeneralList list = ListOf(WorkedExample("26", true));
    const double end = ListingEnd(list.frame);
    // A step with a fraction of a day samples different times of day as well as different dates.
    // The loop stops before the end, which the finder refuses.
    for (double moment = list.frame.birthJulianDay; moment < end; moment += 173.37) {
        SCOPED_TRACE(MomentText(moment));
        ExpectAgreesWithTheLists(list, moment);
    }
}

TEST(ActivePeriodsTest, AgreesWithTheListsUnderEveryYearAndLoosingRule) {
    const struct {
        YearRule year;
        LoosingRule loosing;
    } cases[] = {{YearRule::Days360Capricorn30, LoosingRule::Level2Only},
                 {YearRule::Days365Capricorn30, LoosingRule::Never},
                 {YearRule::Days365Capricorn30, LoosingRule::Levels2To4}};
    for (const auto& c : cases) {
        // Fourteen general periods go one past the thirteenth, where the general loosing can take
        // place.
        GeneralListingInput input = WorkedExample("14", true);
        // The rules must be set before the listing is made, since the finder and the drill-down
        // take them from its frame.
        input.rules.year = c.year;
        input.rules.loosing = c.loosing;
        const GeneralList list = ListOf(input);
        const double end = ListingEnd(list.frame);
        for (double moment = list.frame.birthJulianDay; moment < end; moment += 411.13) {
            SCOPED_TRACE(MomentText(moment));
            ExpectAgreesWithTheLists(list, moment);
        }
    }
}

TEST(ActivePeriodsTest, WorkedExampleInsideTheGeminiLevel3Period) {
    const GeneralList list = ListOf(WorkedExample());
    // Between (5 blanks) Sa L4 begins 6/4/2016, 06:33 pm, the first level-4 period after the
    // loosing, and the next one.
    const ActivePeriods active = FindActivePeriods(list.frame, At("2016-06-05T00:00"));
    // Sign numbers may run past 11, so they are reduced before being compared.
    EXPECT_EQ(active.levels[0].sign % 12, 0);  // Aries general period
    EXPECT_EQ(active.levels[1].sign % 12, 0);  // its first sub-period
    EXPECT_EQ(active.levels[2].sign % 12, 2);  // Ge L3 begins 4/21/2016, 07:33 pm
    EXPECT_EQ(MomentText(active.levels[2].begins), "2016-04-21 19:33");
    EXPECT_EQ(active.levels[3].sign % 12, 8);  // Sa
    EXPECT_EQ(MomentText(active.levels[3].begins), "2016-06-04 18:33");
    // The loosing jumps to the opposite sign: after twelve level-4 periods from Gemini, 2 + 6
    // gives 8, Sagittarius, instead of Gemini again. The flag belongs to the level that jumped, so
    // level 3 stays unmarked.
    EXPECT_TRUE(active.levels[3].loosing);
    EXPECT_FALSE(active.levels[2].loosing);
    // Sagittarius lasts 60 hours: the next change is Capricorn's start.
    EXPECT_EQ(MomentText(active.nextChange), "2016-06-07 06:33");
}

TEST(ActivePeriodsTest, TheThirteenthSubPeriodIsTheLoosing) {
    const GeneralList list = ListOf(WorkedExample());
    // (8 blanks) Sa sub begins 2/24/2056, after Gemini's twelfth sub-period.
    const ActivePeriods active = FindActivePeriods(list.frame, At("2056-03-01"));
    EXPECT_EQ(active.levels[1].sign % 12, 8);
    EXPECT_TRUE(active.levels[1].loosing);
    EXPECT_FALSE(active.levels[0].loosing);
}

TEST(ActivePeriodsTest, TheThirteenthGeneralPeriodIsTheLoosingWhenTheSwitchIsOn) {
    const GeneralList on = ListOf(WorkedExample("13", true));
    const ActivePeriods loosed = FindActivePeriods(on.frame, At("2224-06-01"));
    EXPECT_EQ(loosed.levels[0].sign % 12, 6);  // Li major and sub begin 2/14/2224
    EXPECT_TRUE(loosed.levels[0].loosing);
    // With the switch off the thirteenth period returns to Aries, 0; with it on, 0 + 6 gives
    // Libra. Both begin at the same moment because the twelve before them are the same.
    const GeneralList off = ListOf(WorkedExample("13", false));
    const ActivePeriods plain = FindActivePeriods(off.frame, At("2224-06-01"));
    EXPECT_EQ(plain.levels[0].sign % 12, 0);
    EXPECT_FALSE(plain.levels[0].loosing);
}

TEST(ActivePeriodsTest, MomentsNoListedPeriodContainsAreRefusedWithAClearMessage) {
    const GeneralList list = ListOf(WorkedExample());
    const double birth = list.frame.birthJulianDay;
    const double end = ListingEnd(list.frame);
    const struct {
        const char* name;
        // The frame is held by value, so the case built from a temporary listing keeps its own
        // copy.
        ListingFrame frame;
        double moment;
        std::string message;
    } cases[] = {
        {"a millisecond before the birth", list.frame, birth - kMillisecond,
         "2016-02-24 07:33 is before the birth, 2016-02-24 07:33"},
        {"a year before", list.frame, birth - 365.0,
         "2015-02-24 07:33 is before the birth, 2016-02-24 07:33"},
        {"the end of the last period", list.frame, end,
         "2224-02-14 07:33 is after the last listed period, which ends 2224-02-14 07:33"},
        {"far beyond the calendar", list.frame, 1e12,
         "Julian day 1000000000000.000000 is after the last listed period, which ends "
         "2224-02-14 07:33"},
        {"no general periods", ListOf(WorkedExample("0")).frame, birth, "No periods are listed"},
        {"not a number", list.frame, std::numeric_limits<double>::quiet_NaN(),
         "The moment is not a number"},
    };
    // Messages show minutes only, so a moment one millisecond before the birth prints the same
    // 07:33 as the birth. A moment too far out for a calendar date is given as a Julian day
    // number. NaN needs its own refusal because it compares false with both limits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FindActivePeriods(c.frame, c.moment);
            // Reached when nothing was thrown; without it a wrongly accepted moment would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EMomentOutOfRange& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// A frame's start sign must lie in 0 to 11, and 12 is not reduced to Aries here. The birth is a
// valid moment, so the sign is what gets refused.
TEST(ActivePeriodsTest, AFrameNoListingWritesIsRefused) {
    ListingFrame frame = ListOf(WorkedExample()).frame;
    frame.startSign = 12;
    EXPECT_THROW(FindActivePeriods(frame, frame.birthJulianDay), std::invalid_argument);
    frame.startSign = -1;
    EXPECT_THROW(FindActivePeriods(frame, frame.birthJulianDay), std::invalid_argument);
}

TEST(ActivePeriodsTest, SubPeriodEndOfTheLastRowIsTheEndOfTheListing) {
    const GeneralList list = ListOf(WorkedExample());
    EXPECT_EQ(SubPeriodEnd(list, list.periods.size() - 1), ListingEnd(list.frame));
    // Row 10 is the cut-off Aquarius sub-period, which ends where the Taurus general period in row
    // 11 starts.
    EXPECT_EQ(SubPeriodEnd(list, 10), list.periods[11].julianDay);
    EXPECT_THROW(SubPeriodEnd(list, list.periods.size()), std::out_of_range);
}

}  // namespace
}  // namespace kalvero::periods
