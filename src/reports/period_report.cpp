/*
 * Builds the periods of a report from a general list or from one drill-down, giving each its end,
 * its parent's sign and its marks. Both builders start from EmptyReport, which checks the counting
 * sign and fills in the birth and rules, and both send level-3 and level-4 rows through
 * AppendLevel34. Rows, marks and ends are parallel sequences joined by index, so nothing may be
 * dropped before they are paired. The remaining functions answer questions about a finished
 * report: whether it names its rules, what a listed moment is on either clock, and whether it has
 * periods.
 */
#include "reports/period_report.h"

#include "periods/active_periods.h"
#include "periods/listing_marks.h"
#include "periods/row_format.h"
#include "periods/rules_in_force.h"

namespace kalvero::reports {

namespace {

using periods::PeriodLevel;
using periods::PeriodRow;

// Compares at whole milliseconds, so two moments that differ only by floating-point noise count as
// equal; a tie returns the first argument unchanged.
double Earlier(double a, double b) {
    return periods::MillisecondCount(a) <= periods::MillisecondCount(b) ? a : b;
}

ReportPeriod Marked(const PeriodRow& row, double ends, std::int32_t parentSign,
                    const periods::PeriodMarks& marks) {
    ReportPeriod period;
    period.row = row;
    period.ends = ends;
    period.parentSign = parentSign;
    period.angle = marks.angle;
    period.peak = marks.peak;
    period.loosing = marks.loosing;
    return period;
}

// The end of each period of a drill-down: a level-3 period ends at the next level-3 start or
// at the sub-period's end; a level-4 period at the next start of either level or at its
// level-3 period's end, whichever comes first.
std::vector<double> Level34Ends(const std::vector<PeriodRow>& lower, double subEnd) {
    // For a sub-period ending at 100 with starts 10 (level 3), 10 and 14 (level 4) and 20 (level
    // 3), the ends come out as 20, 14, 20 and 100.
    std::vector<double> ends(lower.size(), subEnd);
    double level3End = subEnd;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i].level == PeriodLevel::Level3) {
            // Reset before the search, so the last level-3 period runs to the sub-period's end
            // instead of keeping its predecessor's end.
            level3End = subEnd;
            for (std::size_t j = i + 1; j < lower.size(); ++j) {
                if (lower[j].level == PeriodLevel::Level3) {
                    level3End = Earlier(lower[j].julianDay, subEnd);
                    break;
                }
            }
            ends[i] = level3End;
        } else {
            const bool last = i + 1 == lower.size();
            ends[i] = last ? level3End : Earlier(lower[i + 1].julianDay, level3End);
        }
    }
    return ends;
}

// Appends the level-3 and level-4 periods of the drill-down of list.periods[periodIndex] that
// begin before the sub-period ends (all of them when `whole`), counted from `countingSign`.
void AppendLevel34(const periods::GeneralList& list, std::size_t periodIndex,
                   const periods::Level34List& opened, bool whole, int countingSign,
                   std::vector<ReportPeriod>& out) {
    const std::vector<PeriodRow>& lower = opened.periods;
    const std::vector<periods::PeriodMarks> marks =
        periods::MarksOfLevel34List(list, periodIndex, opened, countingSign);
    const std::int32_t subSign = list.periods[periodIndex].sign;
    // Ends are worked out over all rows, including those skipped below, so that ends[i] and
    // marks[i] still belong to lower[i].
    const std::vector<double> ends = Level34Ends(lower, periods::SubPeriodEnd(list, periodIndex));
    // Holds the latest level-3 sign as the parent of the level-4 rows after it; a level-4 row
    // before any level-3 one would get the sub-period's sign.
    std::int32_t level3Sign = subSign;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool isLevel3 = lower[i].level == PeriodLevel::Level3;
        if (isLevel3) {
            level3Sign = lower[i].sign;
        }
        if (marks[i].beyondSubPeriod && !whole) {
            continue;
        }
        out.push_back(Marked(lower[i], ends[i], isLevel3 ? subSign : level3Sign, marks[i]));
    }
}

void CheckFortuneSign(int fortuneSign) {
    if (fortuneSign < 0 || fortuneSign > 11) {
        throw std::invalid_argument("Fortune's sign must be a sign index 0 to 11");
    }
}

PeriodReport EmptyReport(const periods::GeneralList& list, const std::string& name, int fortuneSign,
                         const std::string& ruleSet, const ReportBirth& birth) {
    // Checked before anything else, so BuildOpenedReport rejects a bad sign even when the
    // drill-down is empty.
    CheckFortuneSign(fortuneSign);
    PeriodReport report;
    report.name = name;
    report.frame = list.frame;
    report.fortuneSign = fortuneSign;
    report.rules = periods::RulesInForce(list.frame.rules, list.frame.looseBondMajor);
    report.ruleSet = ruleSet;
    report.ruleSetLine = periods::RuleSetLine(ruleSet, list.frame.rules);
    report.birth = birth;
    return report;
}

// Keeps the periods in force at some time of the span, compared as the rows show them.
void KeepWithinSpan(std::vector<ReportPeriod>& periods, const ReportSpan& span) {
    const std::int64_t from = periods::MillisecondCount(span.from);
    const std::int64_t to = periods::MillisecondCount(span.to);
    // Tested on the rounded counts: a span shorter than a millisecond can round to nothing and is
    // refused too.
    if (!(from < to)) {
        throw std::invalid_argument("A span must end after it begins");
    }
    // Both bounds are half-open. For a span from 10 to 20, periods 5 to 10 and 20 to 25 go, while
    // 19 to 25 stays whole, its start and end not cut to the span.
    std::erase_if(periods, [&](const ReportPeriod& period) {
        return periods::MillisecondCount(period.row.julianDay) >= to ||
               periods::MillisecondCount(period.ends) <= from;
    });
}

}  // namespace

// Walks the general list once, carrying the current general period's end and sign forward to the
// sub-period rows under it. Each row's drill-down is appended straight after the row, which keeps
// the report in reading order.
PeriodReport BuildPeriodReport(const periods::GeneralList& list, const std::string& name,
                               const periods::RowStyle& style, const ReportRequest& request) {
    PeriodReport report =
        EmptyReport(list, name, request.fortuneSign, request.ruleSet, request.birth);
    const std::vector<periods::PeriodMarks> marks =
        periods::MarksOfGeneralList(list, request.fortuneSign);
    const double listingEnd = periods::ListingEnd(list.frame);
    double generalEnd = listingEnd;
    std::int32_t generalSign = -1;
    for (std::size_t i = 0; i < list.periods.size(); ++i) {
        const PeriodRow& row = list.periods[i];
        const double subEnd = periods::SubPeriodEnd(list, i);
        if (row.level == PeriodLevel::General) {
            // The next general row ends this one; without a later one it runs to the end of the
            // listing.
            generalEnd = listingEnd;
            for (std::size_t j = i + 1; j < list.periods.size(); ++j) {
                if (list.periods[j].level == PeriodLevel::General) {
                    generalEnd = list.periods[j].julianDay;
                    break;
                }
            }
            generalSign = row.sign;
            report.periods.push_back(Marked(row, generalEnd, -1, marks[i]));
            if (request.withFirstSubPeriods) {
                // The general row also stands for its first sub-period, so a copy at level Sub has
                // the same start and sign but ends at subEnd, and its parent sign is its own sign.
                PeriodRow first = row;
                first.level = PeriodLevel::Sub;
                report.periods.push_back(
                    Marked(first, subEnd, row.sign, periods::FirstSubPeriodMarks(marks[i])));
                report.periods.back().standsUnderGeneralRow = true;
            }
        } else {
            // Capped at the general period's end, so a sub-period never outlasts the period it
            // belongs to.
            report.periods.push_back(
                Marked(row, Earlier(subEnd, generalEnd), generalSign, marks[i]));
        }
        if (request.levels == ReportLevels::All) {
            // Opened under the listing's own rules, so the lower levels agree with the rows above
            // them. For a general row this opens the first sub-period, which has no row of its
            // own.
            const periods::Level34List opened =
                periods::OpenPeriod(list.rowTable[i], name, style, list.frame.rules);
            AppendLevel34(list, i, opened, false, request.fortuneSign, report.periods);
        }
    }
    // Filtering comes last because ends and parent signs are derived from neighbouring rows, which
    // must all be present until then.
    if (request.span) {
        KeepWithinSpan(report.periods, *request.span);
    }
    return report;
}

PeriodReport BuildOpenedReport(const periods::GeneralList& list, std::size_t periodIndex,
                               const periods::Level34List& opened, const std::string& name,
                               int fortuneSign, const std::string& ruleSet,
                               const ReportBirth& birth) {
    PeriodReport report = EmptyReport(list, name, fortuneSign, ruleSet, birth);
    // The index must be checked before AppendLevel34, which uses it on list.periods unchecked.
    if (opened.periods.empty() || periodIndex >= list.periods.size()) {
        return report;
    }
    // Passing true for whole keeps the rows that begin beyond the sub-period's end, which
    // BuildPeriodReport leaves out.
    AppendLevel34(list, periodIndex, opened, true, fortuneSign, report.periods);
    return report;
}

// Either difference is enough: a set under another name counts even if its rules equal the
// defaults, and so does the default name with one rule changed.
bool NamesItsRules(const PeriodReport& report) {
    return report.ruleSet != periods::kDefaultRuleSetName ||
           report.frame.rules != periods::PeriodRules{};
}

namespace {

bool ReckonsInUniversalTime(const PeriodReport& report) {
    return report.frame.rules.reckoning == periods::ReckoningRule::UniversalTime;
}

// The listed moment moved by the birth's clock offset, `sign` times.
std::optional<double> Shifted(double listed, const ReportBirth& birth, int sign) {
    if (!birth.utcOffsetSeconds) {
        return std::nullopt;
    }
    // The sum is made in long double and rounded to double once. With an offset of -18000 seconds
    // and sign -1, a listed 10.5 becomes 10.5 + 18000 / 86400, about 10.7083.
    constexpr long double kSecondsPerDay = 86400.0L;
    return static_cast<double>(static_cast<long double>(listed) +
                               sign * *birth.utcOffsetSeconds / kSecondsPerDay);
}

}  // namespace

// Needs the offset only when the listing reckons in universal time; otherwise the listed moment is
// already local and comes back as it is. UniversalJulianDay is the mirror image.
std::optional<double> LocalJulianDay(double listed, const PeriodReport& report) {
    return ReckonsInUniversalTime(report) ? Shifted(listed, report.birth, 1)
                                          : std::optional<double>(listed);
}

std::optional<double> UniversalJulianDay(double listed, const PeriodReport& report) {
    return ReckonsInUniversalTime(report) ? std::optional<double>(listed)
                                          : Shifted(listed, report.birth, -1);
}

// The builders return a report without periods rather than throw, so code that hands a report on
// has to call this itself.
void CheckReportHasPeriods(const PeriodReport& report) {
    if (report.periods.empty()) {
        throw EEmptyReport("There are no periods to report: list at least one general period");
    }
}

}  // namespace kalvero::reports
