#include "reports/period_report.h"
#include "support/shared_settings_guard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "periods/active_periods.h"
#include "periods/row_format.h"
#include "reports/table_reports.h"
#include "rtl/format_settings.h"

namespace kalvero::reports {
namespace {

using periods::PeriodLevel;

periods::GeneralList WorkedExample(const std::string& count = "12") {
    const kalvero::testing::SharedSettingsGuard settings;
    periods::GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    input.numberText = count;
    periods::GeneralList list;
    periods::ListGeneralPeriods(input, list);
    return list;
}

constexpr int kGemini = 2;

TEST(PeriodReportTest, UpToSubPeriodsHoldsTheGeneralListsPeriodsWithTheirMarkings) {
    const periods::GeneralList list = WorkedExample();
    const PeriodReport report =
        BuildPeriodReport(list, "N", {}, {ReportLevels::UpToSub, kGemini, false});
    ASSERT_EQ(report.periods.size(), list.periods.size());
    int loosings = 0;
    for (std::size_t i = 0; i < report.periods.size(); ++i) {
        const ReportPeriod& period = report.periods[i];
        EXPECT_EQ(periods::RowText(period.row), periods::RowText(list.periods[i]));
        // Counted from Gemini by hand: Gemini 1, Cancer 2, ... Taurus 12.
        EXPECT_EQ(period.angle, (period.row.sign % 12 + 12 - kGemini) % 12 + 1);
        loosings += period.loosing;
        // Every period ends where the finder says the period in force at its start ends.
        const periods::ActivePeriods active =
            periods::FindActivePeriods(list.frame, period.row.julianDay);
        const int level = static_cast<int>(period.row.level);
        EXPECT_EQ(periods::MillisecondCount(period.ends),
                  periods::MillisecondCount(active.levels[level - 1].ends))
            << periods::RowText(period.row);
    }
    EXPECT_EQ(loosings, 6);
    // Pisces is 10th from Gemini: a major peak; Aries (11th) none; Gemini itself moderate.
    EXPECT_EQ(report.periods[0].peak, periods::Peak::None);
    EXPECT_EQ(report.periods[0].angle, 11);
    const PeriodReport fromAries =
        BuildPeriodReport(list, "N", {}, {ReportLevels::UpToSub, 0, false});
    EXPECT_EQ(fromAries.periods[0].peak, periods::Peak::Moderate);
    EXPECT_EQ(fromAries.periods[9].row.signName, "Cp");
    EXPECT_EQ(fromAries.periods[9].peak, periods::Peak::Major);
    EXPECT_THROW(BuildPeriodReport(list, "N", {}, {ReportLevels::UpToSub, 12, false}),
                 std::invalid_argument);
}

TEST(PeriodReportTest, AllLevelsOpenEveryRowUpToItsSubPeriodsEnd) {
    const periods::GeneralList list = WorkedExample("2");
    const PeriodReport report = BuildPeriodReport(list, "N", {}, {ReportLevels::All, 0, true});
    std::size_t general = 0;
    std::size_t firstSubs = 0;
    std::size_t lower = 0;
    double subEnd = 0.0;
    double subStart = 0.0;
    for (const ReportPeriod& period : report.periods) {
        switch (period.row.level) {
            case PeriodLevel::General:
                ++general;
                break;
            case PeriodLevel::Sub:
                firstSubs += period.standsUnderGeneralRow;
                subStart = period.row.julianDay;
                subEnd = period.ends;
                break;
            default:
                // Inside its sub-period; one whose drill-down runs on is cut at its end.
                EXPECT_GE(periods::MillisecondCount(period.row.julianDay),
                          periods::MillisecondCount(subStart));
                EXPECT_LT(periods::MillisecondCount(period.row.julianDay),
                          periods::MillisecondCount(subEnd));
                EXPECT_LE(periods::MillisecondCount(period.ends),
                          periods::MillisecondCount(subEnd));
                // What is in force at a period's start is that period, until its end.
                const periods::ActivePeriods active =
                    periods::FindActivePeriods(list.frame, period.row.julianDay);
                const periods::ActivePeriod& found =
                    active.levels[static_cast<int>(period.row.level) - 1];
                EXPECT_EQ(found.sign, period.row.sign);
                EXPECT_EQ(found.begins, period.row.julianDay);
                EXPECT_EQ(periods::MillisecondCount(found.ends),
                          periods::MillisecondCount(period.ends));
                ++lower;
        }
    }
    EXPECT_EQ(general, 2u);
    EXPECT_EQ(firstSubs, 2u);
    EXPECT_GT(lower, 1000u);
}

TEST(PeriodReportTest, CsvAndJsonAddAnglePeakAndLoosingToTheExistingColumns) {
    const periods::GeneralList list = WorkedExample("1");
    const PeriodReport report =
        BuildPeriodReport(list, "A \"q\"", {}, {ReportLevels::UpToSub, 0, false});
    const std::string csv = PeriodCsv(report);
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "level,sign,date,time,julian_day,angle,peak,loosing\n"
              "1,Ar,2/24/2016,,2457442.8151157405,1,moderate,false\n");
    const std::string json = PeriodJson(report);
    EXPECT_EQ(json.substr(0, json.find("},") + 2),
              "{\n  \"name\": \"A \\\"q\\\"\",\n  \"periods\": [\n"
              "    {\"level\": 1, \"sign\": \"Ar\", \"date\": \"2/24/2016\", \"time\": null, "
              "\"julianDay\": 2457442.8151157405, \"angle\": 1, \"peak\": \"moderate\", "
              "\"loosing\": false},");
}

TEST(PeriodReportTest, AnEmptyListingGivesAnEmptyReportThatCannotBeHandedOn) {
    const periods::GeneralList list = WorkedExample("0");
    const PeriodReport report = BuildPeriodReport(list, "N", {}, {});
    EXPECT_TRUE(report.periods.empty());
    EXPECT_EQ(PeriodCsv(report), "level,sign,date,time,julian_day,angle,peak,loosing\n");
    try {
        CheckReportHasPeriods(report);
        ADD_FAILURE() << "accepted";
    } catch (const EEmptyReport& error) {
        EXPECT_STREQ(error.what(),
                     "There are no periods to report: list at least one general period");
    }
}

}  // namespace
}  // namespace kalvero::reports
