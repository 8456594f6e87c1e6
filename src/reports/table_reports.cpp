/*
 * Turns one PeriodReport into two texts, a CSV table and a JSON object. Both take the dates, times
 * and Julian days of a period from ValuesOf, so the two exports agree. A value that is not known
 * stays an empty optional until the last step, where CSV writes nothing and JSON writes null. The
 * birth is rendered once per report: CSV repeats it on each line, JSON holds it in one object. The
 * column order stands in kCsvHeader and again in PeriodCsv and CsvBirthFields, so a new column has
 * to be added in both places.
 */
#include "reports/table_reports.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "periods/chronocrator.h"
#include "periods/moment_text.h"
#include "rtl/csv_field.h"
#include "rtl/json_text.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::reports {

using rtl::CsvField;
using rtl::CsvTextField;
using rtl::JsonString;
using rtl::ShortestNumberText;

namespace {

const char* BooleanText(bool value) {
    return value ? "true" : "false";
}

// The rules as a JSON object: the set's name and each rule's setting.
std::string RulesObject(const PeriodReport& report) {
    // The set's name goes first, so each setting can begin with its own comma and a report without
    // settings still closes to a valid object.
    std::string json = "{\"set\": " + JsonString(report.ruleSet);
    for (const auto& [key, token] : periods::RuleSettings(report.frame.rules)) {
        json += ", " + JsonString(key) + ": " + JsonString(token);
    }
    return json + "}";
}

// The CSV columns: those of earlier releases first (julian_day is julian_day_local under its
// old name), then the period's end, its start on both clocks and the birth's data.
constexpr const char* kCsvHeader =
    "level,sign,date,time,julian_day,angle,peak,loosing,end_date,end_time,julian_day_local,"
    "julian_day_ut,name,birth_date,birth_time,birth_place,birth_latitude,birth_longitude,"
    "birth_zone,birth_utc_offset,start_sign,start_from";

std::string TwoDigits(int value) {
    // Pads but never cuts: 7 gives "07", 123 stays "123". A negative value would get its zero
    // before the sign, so callers pass magnitudes.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// ISO 8601 (2019), 4.3.13: "+HH:MM" east of Greenwich, "-HH:MM" west, with ":SS" when the
// offset has seconds (local mean time), rounded to the second. Throws std::invalid_argument for
// an offset of a day or more, or one that is no number.
std::string OffsetText(double seconds) {
    constexpr double kSecondsPerDay = 86400.0;
    // Written as a negated "less than" because a comparison with NaN is false, so NaN is refused
    // here together with offsets that are too large.
    if (!(std::fabs(seconds) < kSecondsPerDay)) {
        throw std::invalid_argument("A clock offset is less than a day");
    }
    // Sign and fields come from the rounded number, so -0.4 gives "+00:00" and no negative zero.
    // For -17762 the magnitude gives 4 hours, 296 % 60 = 56 minutes and 2 seconds: "-04:56:02".
    const auto rounded = static_cast<int>(std::lround(seconds));
    const int whole = std::abs(rounded);
    std::string offset =
        (rounded < 0 ? "-" : "+") + TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60);
    if (whole % 60 != 0) {
        offset += ":" + TwoDigits(whole % 60);
    }
    return offset;
}

std::string StartSignName(const PeriodReport& report) {
    return periods::TChronocrator().ReturnSignText(report.frame.startSign);
}

// The values a CSV field or JSON member shows; an unknown one is empty (CSV) or null (JSON).
struct PeriodValues {
    periods::MomentParts start;
    periods::MomentParts end;
    std::string listed;  // the Julian day on the listing's clock (the old julian_day)
    std::optional<std::string> local;
    std::optional<std::string> universal;
};

// Keeps "unknown" apart from zero: an optional holding 0.0 becomes "0", an empty one stays empty
// for the caller to write in its own format.
std::optional<std::string> NumberOrNothing(const std::optional<double>& value) {
    return value ? std::optional<std::string>(ShortestNumberText(*value)) : std::nullopt;
}

PeriodValues ValuesOf(const ReportPeriod& period, const PeriodReport& report) {
    const double listed = period.row.julianDay;
    // The order follows the members of PeriodValues. Start and end share one type, and so do local
    // and universal, so swapping either pair would still compile.
    return {periods::MomentIsoParts(listed), periods::MomentIsoParts(period.ends),
            ShortestNumberText(listed), NumberOrNothing(LocalJulianDay(listed, report)),
            NumberOrNothing(UniversalJulianDay(listed, report))};
}

// An empty text counts as unknown, so JSON shows null for it. Place and zone go through here; the
// name and start_from do not and can appear as "".
std::optional<std::string> TextOrNothing(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// An offset of zero is a known one and gives "+00:00". An exception from OffsetText passes through
// and ends the whole export.
std::optional<std::string> OffsetOrNothing(const ReportBirth& birth) {
    return birth.utcOffsetSeconds ? std::optional<std::string>(OffsetText(*birth.utcOffsetSeconds))
                                  : std::nullopt;
}

// The birth's columns, the same on every line.
std::string CsvBirthFields(const PeriodReport& report) {
    const ReportBirth& birth = report.birth;
    const periods::MomentParts born = periods::MomentIsoParts(report.frame.birthJulianDay);
    // The order is that of the header from name to start_from, without a comma at either end. Only
    // the free texts, name and place, get the formula prefix; numbers go in bare, so a longitude
    // of -73.83 stays a number although it begins with a minus sign.
    return CsvTextField(report.name) + ',' + born.date + ',' + born.time + ',' +
           CsvTextField(birth.place) + ',' + NumberOrNothing(birth.latitude).value_or("") + ',' +
           NumberOrNothing(birth.longitude).value_or("") + ',' + CsvField(birth.zone) + ',' +
           OffsetOrNothing(birth).value_or("") + ',' + StartSignName(report) + ',' +
           CsvField(birth.startFrom);
}

std::string JsonText(const std::optional<std::string>& text) {
    return text ? JsonString(*text) : "null";
}

// The text is written without quotes, so it must already be a valid JSON number, as
// ShortestNumberText gives for a finite value.
std::string JsonNumber(const std::optional<std::string>& number) {
    return number.value_or("null");
}

std::string JsonBirth(const PeriodReport& report) {
    const ReportBirth& birth = report.birth;
    const periods::MomentParts born = periods::MomentIsoParts(report.frame.birthJulianDay);
    // The two conversions take a day on the listing's clock, so the birth goes through them just
    // as a period's start does in ValuesOf.
    const double listed = report.frame.birthJulianDay;
    return "{\"date\": " + JsonString(born.date) + ", \"time\": " + JsonString(born.time) +
           ", \"julian_day_local\": " +
           JsonNumber(NumberOrNothing(LocalJulianDay(listed, report))) + ", \"julian_day_ut\": " +
           JsonNumber(NumberOrNothing(UniversalJulianDay(listed, report))) +
           ", \"place\": " + JsonText(TextOrNothing(birth.place)) +
           ", \"latitude\": " + JsonNumber(NumberOrNothing(birth.latitude)) +
           ", \"longitude\": " + JsonNumber(NumberOrNothing(birth.longitude)) +
           ", \"zone\": " + JsonText(TextOrNothing(birth.zone)) +
           ", \"utc_offset\": " + JsonText(OffsetOrNothing(birth)) +
           ", \"start_sign\": " + JsonString(StartSignName(report)) +
           ", \"start_from\": " + JsonString(birth.startFrom) +
           ", \"general_periods\": " + std::to_string(report.frame.generalCount) +
           ", \"loose_bond_major\": " + BooleanText(report.frame.looseBondMajor) + "}";
}

}  // namespace

std::string PeriodCsv(const PeriodReport& report) {
    // Decides both the header's last column and the cell on each line, which keeps all lines
    // equally wide.
    const bool named = NamesItsRules(report);
    std::string csv = std::string(kCsvHeader) + (named ? ",rules\n" : "\n");
    // The cell brings its own leading comma, so an empty string adds no column.
    const std::string rules = named ? ',' + rtl::QuotedCsvField(report.ruleSetLine) : std::string();
    // Built once, outside the loop. A report without periods skips it, so an offset that
    // OffsetText refuses does not stop a file that is only a header.
    const std::string birth = report.periods.empty() ? std::string() : CsvBirthFields(report);
    for (const ReportPeriod& period : report.periods) {
        const PeriodValues values = ValuesOf(period, report);
        // The sign and peak names are added without quoting, which relies on their holding no
        // comma, quote or line break.
        csv += std::to_string(static_cast<int>(period.row.level)) + ',' + period.row.signName +
               ',' + values.start.date + ',' + values.start.time + ',' + values.listed + ',' +
               std::to_string(period.angle) + ',' + std::string(periods::PeakName(period.peak)) +
               ',' + BooleanText(period.loosing) + ',' + values.end.date + ',' + values.end.time +
               ',' + values.local.value_or("") + ',' + values.universal.value_or("") + ',' + birth +
               rules + '\n';
    }
    return csv;
}

std::string PeriodJson(const PeriodReport& report) {
    // The birth is written even when there are no periods, so here, unlike in PeriodCsv, a refused
    // offset throws for an empty report too.
    std::string json = "{\n  \"name\": " + JsonString(report.name) +
                       ",\n  \"birth\": " + JsonBirth(report) + ",\n";
    if (NamesItsRules(report)) {
        json += "  \"rules\": " + RulesObject(report) + ",\n";
    }
    json += "  \"periods\": [";
    bool first = true;
    for (const ReportPeriod& period : report.periods) {
        const PeriodValues values = ValuesOf(period, report);
        // The separator goes before each object, so none follows the last one, where JSON allows
        // no comma.
        json += first ? "\n" : ",\n";
        first = false;
        json += "    {\"level\": " + std::to_string(static_cast<int>(period.row.level)) +
                ", \"sign\": " + JsonString(period.row.signName) +
                ", \"date\": " + JsonString(values.start.date) +
                ", \"time\": " + JsonString(values.start.time) +
                ", \"end_date\": " + JsonString(values.end.date) +
                ", \"end_time\": " + JsonString(values.end.time) +
                ", \"julian_day_local\": " + JsonNumber(values.local) +
                ", \"julian_day_ut\": " + JsonNumber(values.universal) +
                ", \"julianDay\": " + values.listed +
                ", \"angle\": " + std::to_string(period.angle) +
                ", \"peak\": " + JsonString(periods::PeakName(period.peak)) +
                ", \"loosing\": " + BooleanText(period.loosing) + "}";
    }
    // Without periods the bracket closes at once and the list reads "[]"; otherwise it closes on a
    // line of its own.
    json += report.periods.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}

}  // namespace kalvero::reports
