#include "reports/table_reports.h"

#include "rtl/json_text.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::reports {

using rtl::JsonString;
using rtl::ShortestNumberText;

namespace {

const char* BooleanText(bool value) {
    return value ? "true" : "false";
}

// A CSV field in quotes, its own quotes doubled.
std::string QuotedField(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

// The rules as a JSON object: the set's name and each rule's setting.
std::string RulesObject(const PeriodReport& report) {
    std::string json = "{\"set\": " + JsonString(report.ruleSet);
    for (const auto& [key, token] : periods::RuleSettings(report.frame.rules)) {
        json += ", " + JsonString(key) + ": " + JsonString(token);
    }
    return json + "}";
}

}  // namespace

std::string PeriodCsv(const PeriodReport& report) {
    const bool named = NamesItsRules(report);
    std::string csv = std::string("level,sign,date,time,julian_day,angle,peak,loosing") +
                      (named ? ",rules\n" : "\n");
    const std::string rules = named ? ',' + QuotedField(report.ruleSetLine) : std::string();
    for (const ReportPeriod& period : report.periods) {
        const periods::PeriodRow& row = period.row;
        csv += std::to_string(static_cast<int>(row.level)) + ',' + row.signName + ',' + row.date +
               ',' + row.time + ',' + ShortestNumberText(row.julianDay) + ',' +
               std::to_string(period.angle) + ',' + std::string(periods::PeakName(period.peak)) +
               ',' + BooleanText(period.loosing) + rules + '\n';
    }
    return csv;
}

std::string PeriodJson(const PeriodReport& report) {
    std::string json = "{\n  \"name\": " + JsonString(report.name) + ",\n";
    if (NamesItsRules(report)) {
        json += "  \"rules\": " + RulesObject(report) + ",\n";
    }
    json += "  \"periods\": [";
    bool first = true;
    for (const ReportPeriod& period : report.periods) {
        const periods::PeriodRow& row = period.row;
        json += first ? "\n" : ",\n";
        first = false;
        json += "    {\"level\": " + std::to_string(static_cast<int>(row.level)) +
                ", \"sign\": " + JsonString(row.signName) + ", \"date\": " + JsonString(row.date) +
                ", \"time\": " + (row.time.empty() ? std::string("null") : JsonString(row.time)) +
                ", \"julianDay\": " + ShortestNumberText(row.julianDay) +
                ", \"angle\": " + std::to_string(period.angle) +
                ", \"peak\": " + JsonString(periods::PeakName(period.peak)) +
                ", \"loosing\": " + BooleanText(period.loosing) + "}";
    }
    json += report.periods.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}

}  // namespace kalvero::reports
