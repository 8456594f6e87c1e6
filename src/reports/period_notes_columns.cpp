/*
 * Adds chart notes to report text that is already written, working on its lines rather than on
 * parsed data. Notes are made in the order of the report's periods, and the n-th note goes to the
 * n-th data row or period object, so the text must come from the same report, unfiltered and in
 * the same order. Both writers count the periods they meet and throw at the end when the count
 * differs from the number of notes.
 */
#include "reports/period_notes_columns.h"

#include <stdexcept>

#include "periods/chronocrator.h"
#include "rtl/json_text.h"

namespace kalvero::reports {

namespace {

using rtl::JsonString;

// The names stand in the order in which CsvFields writes its twelve fields; a change to one needs
// the same change in the other. The leading comma continues the existing header.
constexpr const char* kNotesHeader =
    ",in_sign,square,opposite,other_aspects,ruler,ruler_sign,ruler_house,ruler_from_fortune,"
    "ruler_dignities,ruler_of_sect,sect_benefic,sect_malefic";
// How a period's line is recognised in the JSON text: four blanks, then the brace. Other
// indentation in the JSON writer would leave no period found.
constexpr const char* kPeriodObjectStart = "    {";

std::string SignName(std::int32_t sign) {
    return periods::TChronocrator().ReturnSignText(sign);
}

const char* Boolean(bool value) {
    return value ? "true" : "false";
}

// The items joined by `separator`, each made by `text`.
template <typename Item, typename Text>
std::string Joined(const std::vector<Item>& items, const char* separator, Text text) {
    std::string joined;
    for (const Item& item : items) {
        // A plain C string cannot be added to another, so `text` has to return a std::string;
        // PlanetText and DignityText exist for that. No items give an empty text.
        joined += (joined.empty() ? "" : separator) + text(item);
    }
    return joined;
}

std::string PlanetText(chart::Planet planet) {
    return chart::PlanetName(planet);
}

std::string AspectText(const chart::PlanetAspect& aspect) {
    return std::string(chart::PlanetName(aspect.planet)) + ' ' +
           chart::SignAspectName(aspect.aspect);
}

std::string DignityText(chart::Dignity dignity) {
    return chart::DignityName(dignity);
}

// Starts with a comma because it is appended to a finished row. Lists inside a field use ";" so
// that they need no quoting. Unlike the JSON notes, the row leaves out the ruler's aspect to the
// period's sign.
std::string CsvFields(const chart::PeriodNotes& notes) {
    const chart::RulerNotes& ruler = notes.ruler;
    return ',' + Joined(notes.inSign, ";", PlanetText) + ',' +
           Joined(notes.square, ";", PlanetText) + ',' + Joined(notes.opposite, ";", PlanetText) +
           ',' + Joined(notes.otherAspects, ";", AspectText) + ',' +
           chart::PlanetName(ruler.planet) + ',' + SignName(ruler.sign) + ',' +
           std::to_string(ruler.house) + ',' + std::to_string(ruler.fromFortune) + ',' +
           Joined(ruler.dignities, ";", DignityText) + ',' + Boolean(ruler.ofChartSect) + ',' +
           chart::SignAspectName(notes.beneficOfSect.aspect) + ',' +
           chart::SignAspectName(notes.maleficOfSect.aspect);
}

std::string JsonPlanets(const std::vector<chart::Planet>& planets) {
    return '[' + Joined(planets, ", ", [](chart::Planet p) { return JsonString(PlanetText(p)); }) +
           ']';
}

// Leaves the object open, without its closing brace, so that a caller can add "present" first;
// each caller must append the brace itself.
std::string JsonAspect(const chart::PlanetAspect& aspect) {
    return "{\"planet\": " + JsonString(chart::PlanetName(aspect.planet)) +
           ", \"aspect\": " + JsonString(chart::SignAspectName(aspect.aspect));
}

std::string JsonRuler(const chart::RulerNotes& ruler) {
    return "{\"planet\": " + JsonString(chart::PlanetName(ruler.planet)) +
           ", \"sign\": " + JsonString(SignName(ruler.sign)) +
           ", \"house\": " + std::to_string(ruler.house) +
           ", \"from_fortune\": " + std::to_string(ruler.fromFortune) + ", \"dignities\": [" +
           Joined(ruler.dignities, ", ",
                  [](chart::Dignity d) { return JsonString(DignityText(d)); }) +
           "], \"of_sect\": " + Boolean(ruler.ofChartSect) +
           ", \"aspect\": " + JsonString(chart::SignAspectName(ruler.toPeriodSign)) + '}';
}

// Begins with a comma, as it is inserted after the members a period object already has.
std::string JsonNotes(const chart::PeriodNotes& notes) {
    const auto sectPlanet = [](const chart::PlanetAspect& aspect) {
        return JsonAspect(aspect) + ", \"present\": " + Boolean(chart::IsPresent(aspect)) + '}';
    };
    return ", \"notes\": {\"in_sign\": " + JsonPlanets(notes.inSign) +
           ", \"square\": " + JsonPlanets(notes.square) +
           ", \"opposite\": " + JsonPlanets(notes.opposite) + ", \"other_aspects\": [" +
           Joined(notes.otherAspects, ", ",
                  [](const chart::PlanetAspect& a) { return JsonAspect(a) + '}'; }) +
           "], \"ruler\": " + JsonRuler(notes.ruler) +
           ", \"benefic_of_sect\": " + sectPlanet(notes.beneficOfSect) +
           ", \"malefic_of_sect\": " + sectPlanet(notes.maleficOfSect) + '}';
}

void CheckPaired(std::size_t periods, std::size_t notes) {
    if (periods != notes) {
        throw std::invalid_argument("The report has " + std::to_string(periods) +
                                    " periods but notes for " + std::to_string(notes));
    }
}

}  // namespace

std::vector<chart::PeriodNotes> NotesOfReport(const PeriodReport& report,
                                              const chart::ChartReading& reading) {
    std::vector<periods::PeriodRow> rows;
    rows.reserve(report.periods.size());
    for (const ReportPeriod& period : report.periods) {
        // Every period gives one row, including a first sub-period that stands under its general
        // row, so note and period share an index.
        rows.push_back(period.row);
    }
    return chart::NotesOfPeriods(reading, rows);
}

std::string CsvWithNotes(const std::string& csv, const std::vector<chart::PeriodNotes>& notes) {
    std::string result;
    std::size_t line = 0;
    // Each "\n" ends a row, so a line break inside a quoted field would be counted as a further
    // period. `line` is 0 for the header.
    for (std::size_t at = 0; at < csv.size(); ++line) {
        const std::size_t end = csv.find('\n', at);
        const std::size_t stop = end == std::string::npos ? csv.size() : end;
        result += csv.substr(at, stop - at);
        if (line == 0) {
            // Surplus rows pass without notes here and are caught by the count below, which also
            // keeps the index within bounds.
            result += kNotesHeader;
        } else if (line <= notes.size()) {
            result += CsvFields(notes[line - 1]);
        }
        result += '\n';
        at = stop + 1;
    }
    // The header is not a period: a header and three rows leave `line` at 4, so three notes are
    // expected. Empty text counts as no periods.
    CheckPaired(line == 0 ? 0 : line - 1, notes.size());
    return result;
}

std::string JsonWithNotes(const std::string& json, const std::vector<chart::PeriodNotes>& notes) {
    std::string result;
    std::size_t period = 0;
    for (std::size_t at = 0; at < json.size();) {
        const std::size_t end = json.find('\n', at);
        const std::size_t stop = end == std::string::npos ? json.size() : end;
        std::string line = json.substr(at, stop - at);
        if (line.rfind(kPeriodObjectStart, 0) == 0) {
            // The last brace closes the period object itself, past any nested ones, and a comma
            // after it stays in place: `{...},` becomes `{..., "notes": {...}},`.
            const std::size_t close = line.rfind('}');
            if (period < notes.size() && close != std::string::npos) {
                line.insert(close, JsonNotes(notes[period]));
            }
            ++period;
        }
        // The last line gets a line feed only if it had one, while CsvWithNotes always ends with
        // one.
        result += line + (end == std::string::npos ? "" : "\n");
        at = stop + 1;
    }
    CheckPaired(period, notes.size());
    return result;
}

}  // namespace kalvero::reports
