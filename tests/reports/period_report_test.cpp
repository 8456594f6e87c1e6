/*
 * Lists the general periods of one fixed birth, turns the list into reports and checks the
 * reports' rows and their CSV and JSON text. Every case starts at WorkedExample, whose list goes
 * to BuildPeriodReport with a name and a request; the report then goes to the writers or the
 * Julian day converters. FindActivePeriods, asked with the same list's frame, serves as a second
 * source for signs, starts and ends. Moments reached by different routes are mostly compared as
 * millisecond counts, since the last bits of two doubles may differ.
 */
#include "reports/period_report.h"
#include "support/shared_settings_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "periods/active_periods.h"
#include "periods/row_format.h"
#include "reports/table_reports.h"
#include "rtl/format_settings.h"
#include "rtl/json_text.h"

namespace kalvero::reports {
namespace {

using periods::PeriodLevel;

// The count goes in as text, as the time does, so "0" can ask for an empty list. The guard keeps
// the process-wide settings at their defaults while the time is read, and ends on return; a
// changed time separator could otherwise make "7:33:46 AM" unreadable. That time is 27226 seconds
// after midnight, so the first period starts at Julian day 2457442.5 + 27226 / 86400, about
// 2457442.81511574.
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

// Start signs in a request count from 0 for Aries, so Gemini is 2 and 12 is already out of range.
constexpr int kGemini = 2;

TEST(PeriodReportTest, UpToSubPeriodsHoldsTheGeneralListsPeriodsWithTheirMarkings) {
    const periods::GeneralList list = WorkedExample();
    const PeriodReport report =
        BuildPeriodReport(list, "N", {}, {ReportLevels::UpToSub, kGemini, false});
    // The loop reads list.periods by the report's index, so unequal sizes must stop the test here.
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
        // Level values start at 1 for general periods while levels is indexed from 0, hence the
        // subtraction below.
        const int level = static_cast<int>(period.row.level);
        EXPECT_EQ(periods::MillisecondCount(period.ends),
                  periods::MillisecondCount(active.levels[level - 1].ends))
            << periods::RowText(period.row);
    }
    EXPECT_EQ(loosings, 6);
    // Pisces is 10th from Gemini: a major peak; Aries (11th) none; Gemini itself moderate.
    EXPECT_EQ(report.periods[0].peak, periods::Peak::None);
    // Aries from Gemini is (0 + 12 - 2) % 12 + 1 = 11. The added 12 keeps the remainder from going
    // negative for the signs before Gemini.
    EXPECT_EQ(report.periods[0].angle, 11);
    const PeriodReport fromAries =
        BuildPeriodReport(list, "N", {}, {ReportLevels::UpToSub, 0, false});
    EXPECT_EQ(fromAries.periods[0].peak, periods::Peak::Moderate);
    // Capricorn at index 9 is nine signs on from Aries at index 0, so it counts as 10th from Aries
    // and has the major peak, while Aries itself, the 1st, has the moderate one.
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
    // These hold the bounds of the latest sub-period row, so the check relies on a sub-period
    // coming before its lower rows. A lower row ahead of any sub-period would fail against the
    // initial end of 0.0.
    double subEnd = 0.0;
    double subStart = 0.0;
    for (const ReportPeriod& period : report.periods) {
        switch (period.row.level) {
            case PeriodLevel::General:
                ++general;
                break;
            case PeriodLevel::Sub:
                // Adds 1 for a sub-period flagged as standing under its general row; one for each
                // general period makes the 2 expected below.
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
    // Without this floor a report that held no lower rows would pass, because the checks in the
    // default branch would never run.
    EXPECT_GT(lower, 1000u);
}

TEST(PeriodReportTest, CsvAndJsonWriteIsoDatesTheEndAndTheBirthBesideTheOldColumns) {
    const periods::GeneralList list = WorkedExample("1");
    const PeriodReport report =
        BuildPeriodReport(list, "A \"q\", Jr.", {}, {ReportLevels::UpToSub, 0, false});
    const std::string csv = PeriodCsv(report);
    // The second find starts after the first line break, so the substring holds the header and the
    // first row. The general period lasts 5400 days, from 2016-02-24 to 2030-12-07, and ends at
    // the same time of day. No clock offset was given, so julian_day_ut stays empty between its
    // commas.
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "level,sign,date,time,julian_day,angle,peak,loosing,end_date,end_time,"
              "julian_day_local,julian_day_ut,name,birth_date,birth_time,birth_place,"
              "birth_latitude,birth_longitude,birth_zone,birth_utc_offset,start_sign,start_from\n"
              "1,Ar,2016-02-24,07:33:46,2457442.8151157405,1,moderate,false,2030-12-07,07:33:46,"
              "2457442.8151157405,,\"A \"\"q\"\", Jr.\",2016-02-24,07:33:46,,,,,,Aries,sign\n");
    const std::string json = PeriodJson(report);
    // Cuts the text after the first period: a line break, four spaces and a brace follow its end
    // but not the end of the birth object, and + 2 keeps the closing brace and comma. Values that
    // the CSV leaves empty are null here.
    EXPECT_EQ(json.substr(0, json.find("},\n    {") + 2),
              "{\n  \"name\": \"A \\\"q\\\", Jr.\",\n"
              "  \"birth\": {\"date\": \"2016-02-24\", \"time\": \"07:33:46\", "
              "\"julian_day_local\": 2457442.8151157405, \"julian_day_ut\": null, "
              "\"place\": null, \"latitude\": null, \"longitude\": null, \"zone\": null, "
              "\"utc_offset\": null, \"start_sign\": \"Aries\", \"start_from\": \"sign\", "
              "\"general_periods\": 1, \"loose_bond_major\": false},\n"
              "  \"periods\": [\n"
              "    {\"level\": 1, \"sign\": \"Ar\", \"date\": \"2016-02-24\", "
              "\"time\": \"07:33:46\", \"end_date\": \"2030-12-07\", \"end_time\": "
              "\"07:33:46\", \"julian_day_local\": 2457442.8151157405, \"julian_day_ut\": "
              "null, \"julianDay\": 2457442.8151157405, \"angle\": 1, \"peak\": "
              "\"moderate\", \"loosing\": false},");
}

// A name or place that a spreadsheet would run as a formula is written as text.
TEST(PeriodReportTest, CsvNeutralisesFormulasInTheBirthsTexts) {
    ReportRequest request;
    // The place comes in through the request and the name as an argument of its own; both must
    // come out quoted with an apostrophe in front, though neither holds a comma.
    request.birth.place = "@SUM(A1)";
    const PeriodReport report = BuildPeriodReport(WorkedExample("1"), "=1+1", {}, request);
    const std::string csv = PeriodCsv(report);
    const std::string line = csv.substr(csv.find('\n') + 1);
    EXPECT_NE(line.find(",\"'=1+1\",2016-02-24,07:33:46,\"'@SUM(A1)\","), std::string::npos)
        << line;
}

// The universal Julian day lies the clock's offset away from the local one; the offset is
// written as ISO 8601 writes it, with seconds only for local mean time.
TEST(PeriodReportTest, TheBirthsClockGivesTheUniversalJulianDay) {
    const periods::GeneralList list = WorkedExample("1");
    // Offsets are seconds ahead of universal time: -17762 is -(4 * 3600 + 56 * 60 + 2), hence
    // -04:56:02. The last row shows that a known offset of zero is written as +00:00, unlike a
    // missing one, which leaves its column empty.
    const struct {
        double offsetSeconds;
        const char* offsetText;
    } clocks[] = {
        {-4 * 3600, "-04:00"}, {5.5 * 3600, "+05:30"}, {-17762, "-04:56:02"}, {0, "+00:00"}};
    for (const auto& clock : clocks) {
        ReportRequest request;
        request.birth = {"Queens, New York",  40.68,    -73.84, "America/New_York",
                         clock.offsetSeconds, "fortune"};
        const PeriodReport report = BuildPeriodReport(list, "N", {}, request);
        const std::string csv = PeriodCsv(report);
        const std::string line = csv.substr(csv.find('\n') + 1);
        EXPECT_NE(line.find(",\"Queens, New York\",40.68,-73.84,America/New_York," +
                            std::string(clock.offsetText) + ",Aries,fortune\n"),
                  std::string::npos)
            << line;
        // A listing reckoned in universal time lists universal moments: the local one is then
        // the offset ahead.
        PeriodReport universalReport = report;
        // Only the rule in the copy changes, not the rows, so the same listed number is now read
        // as a universal moment.
        universalReport.frame.rules.reckoning = periods::ReckoningRule::UniversalTime;
        for (const ReportPeriod& period : report.periods) {
            const double listed = period.row.julianDay;
            const std::optional<double> universal = UniversalJulianDay(listed, report);
            ASSERT_TRUE(universal);
            // At -04:00 the universal day is 14400 seconds later than the listed local one.
            // Neighbouring doubles of this size lie about 0.00004 seconds apart, so the tolerance
            // leaves room for rounding and little else.
            EXPECT_NEAR((*universal - listed) * 86400.0, -clock.offsetSeconds, 1e-4);
            // A day already in the reckoning asked for must come back unchanged, so it is compared
            // exactly.
            EXPECT_EQ(LocalJulianDay(listed, report), listed);
            EXPECT_EQ(UniversalJulianDay(listed, universalReport), listed);
            const std::optional<double> local = LocalJulianDay(listed, universalReport);
            ASSERT_TRUE(local);
            EXPECT_NEAR((*local - listed) * 86400.0, clock.offsetSeconds, 1e-4);
        }
        EXPECT_NE(PeriodJson(report).find("\"utc_offset\": \"" + std::string(clock.offsetText)),
                  std::string::npos);
    }
}

// A span keeps exactly the periods in force at some time of it: for a millisecond, the four
// that the finder names.
TEST(PeriodReportTest, ASpanKeepsThePeriodsInForceDuringIt) {
    const periods::GeneralList list = WorkedExample("3");
    // The first two moments lie within the 5400 days of the first general period, the third after
    // it.
    for (const double moment : {2457542.5, 2462480.1, 2466000.75}) {
        ReportRequest request{ReportLevels::All, 0, true};
        // Doubles of this size resolve about 0.04 milliseconds, so the end is truly later than the
        // start. That matters because a span without length is refused, as the last check shows.
        request.span = ReportSpan{moment, moment + 1.0 / 86'400'000};
        const PeriodReport report = BuildPeriodReport(list, "N", {}, request);
        const periods::ActivePeriods active = periods::FindActivePeriods(list.frame, moment);
        ASSERT_EQ(report.periods.size(), 4u) << moment;
        for (std::size_t level = 0; level < 4; ++level) {
            EXPECT_EQ(report.periods[level].row.sign, active.levels[level].sign) << moment;
            // A kept period shows its own start, even where that lies before the span: the span
            // selects rows and does not cut their beginnings.
            EXPECT_EQ(periods::MillisecondCount(report.periods[level].row.julianDay),
                      periods::MillisecondCount(active.levels[level].begins))
                << moment;
        }
    }
    ReportRequest backwards;
    backwards.span = ReportSpan{2457542.5, 2457542.5};
    EXPECT_THROW(BuildPeriodReport(list, "N", {}, backwards), std::invalid_argument);
}

TEST(PeriodReportTest, AnEmptyListingGivesAnEmptyReportThatCannotBeHandedOn) {
    const periods::GeneralList list = WorkedExample("0");
    const PeriodReport report = BuildPeriodReport(list, "N", {}, {});
    EXPECT_TRUE(report.periods.empty());
    // PeriodCsv accepts a report without rows and writes the header alone; refusing such a report
    // is the task of CheckReportHasPeriods.
    const std::string csv = PeriodCsv(report);
    EXPECT_EQ(csv.substr(0, 40), "level,sign,date,time,julian_day,angle,pe");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
    // Caught by hand because EXPECT_THROW would check the type but not the message.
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
