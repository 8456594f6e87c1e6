#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "periods/fortune_angle.h"
#include "periods/period_listing.h"
#include "periods/period_row.h"
#include "periods/rule_choices.h"
#include "reports/empty_report.h"

namespace kalvero::reports {

// Which levels a report of the whole listing opens: the general list's rows (levels 1 and 2),
// or also, after each of them, the level-3 and level-4 rows of its drill-down that begin
// before its sub-period ends.
enum class ReportLevels { UpToSub, All };

// One period of a report, with the markings the lists show beside its row.
struct ReportPeriod {
    periods::PeriodRow row;        // as the list shows it
    double ends = 0.0;             // local Julian day (see periods::FindActivePeriods)
    std::int32_t parentSign = -1;  // the sign number of the period it belongs to; -1 for level 1
    int angle = 1;                 // counted from Fortune's sign
    periods::Peak peak = periods::Peak::None;
    bool loosing = false;
    // The first sub-period of a general period has no row of its own in the general list (the
    // general row stands for it); a report lists it only on request.
    bool standsUnderGeneralRow = false;
};

// What a report tells of the birth beyond its listing frame (whose birthJulianDay gives the
// date and time as entered): where it was and on which clock. Unknown parts stay empty.
struct ReportBirth {
    std::string place;
    std::optional<double> latitude;   // degrees, north positive
    std::optional<double> longitude;  // degrees, east positive
    std::string zone;                 // an IANA id or a fixed offset, as given
    // The birth's clock, local minus universal time, at the birth. A listing on the birth's
    // clock keeps it throughout, so a period's universal time is its local time less this offset.
    std::optional<double> utcOffsetSeconds;
    // "sign" (the starting sign as chosen), or the key of the lot it was found from ("fortune").
    std::string startFrom = "sign";
};

// A stretch of the listing's time (local Julian days): from `from` up to, not including, `to`.
struct ReportSpan {
    double from = 0.0;
    double to = 0.0;
};

struct PeriodReport {
    std::string name;
    periods::ListingFrame frame;
    int fortuneSign = 0;  // sign index the angles and peaks are counted from
    std::string rules;    // periods::RulesInForce(frame.looseBondMajor)
    // The rules' set and every rule of frame.rules that differs from the default, in one line
    // (periods::RuleSetLine): "Rule set: default".
    std::string ruleSet = std::string(periods::kDefaultRuleSetName);
    std::string ruleSetLine = "Rule set: default";
    ReportBirth birth{};
    std::vector<ReportPeriod> periods;
};

struct ReportRequest {
    ReportLevels levels = ReportLevels::UpToSub;
    int fortuneSign = 0;               // sign index 0 to 11 the angles and peaks are counted from
    bool withFirstSubPeriods = false;  // also list each general period's first sub-period
    std::string ruleSet = std::string(periods::kDefaultRuleSetName);  // the rules' set's name
    ReportBirth birth{};
    std::optional<ReportSpan> span{};  // keep only the periods in force at some time of it
};

// The periods of a listing with their markings (none for a listing of no periods), under the
// rules the listing was made with (list.frame.rules): the marks are the core's
// (periods::MarksOfGeneralList, MarksOfLevel34List), level-3 and level-4 periods as the
// listing's drill-down gives them. The counting sign is request.fortuneSign as given, which
// callers find with periods::PeakCountingSign. Throws std::invalid_argument for a
// Fortune sign outside 0 to 11, or a span that does not end after it begins.
PeriodReport BuildPeriodReport(const periods::GeneralList& list, const std::string& name,
                               const periods::RowStyle& style, const ReportRequest& request);

// The periods of one drill-down (periods::OpenPeriod of the period
// list.periods[periodIndex]) with their markings; none for an empty drill-down.
PeriodReport BuildOpenedReport(
    const periods::GeneralList& list, std::size_t periodIndex, const periods::Level34List& opened,
    const std::string& name, int fortuneSign,
    const std::string& ruleSet = std::string(periods::kDefaultRuleSetName),
    const ReportBirth& birth = {});

// Whether the report is read under other rules than the built-in default set's, and so names
// its rules (the reports of the default set stay as they always were).
bool NamesItsRules(const PeriodReport& report);

// A moment of the listing (a Julian day on its clock: the birth's local clock, or universal
// time under the rule that reckons in it) on the birth's local clock and on universal time,
// one from the other by the birth's clock offset; nothing where that offset is needed and not
// known.
std::optional<double> LocalJulianDay(double listed, const PeriodReport& report);
std::optional<double> UniversalJulianDay(double listed, const PeriodReport& report);

// A report to hand on must show something: throws EEmptyReport for a report of no periods.
void CheckReportHasPeriods(const PeriodReport& report);

}  // namespace kalvero::reports
