#pragma once
// The notes of each period (what colours it in the birth chart) added to a report's table:
// further CSV columns after the existing ones, and a "notes" object closing each period's
// JSON object.
#include <string>
#include <vector>

#include "chart/chart_reading.h"
#include "chart/period_notes.h"
#include "reports/period_report.h"

namespace kalvero::reports {

// The notes of each period of a report, in the report's order.
std::vector<chart::PeriodNotes> NotesOfReport(const PeriodReport& report,
                                              const chart::ChartReading& reading);

// CSV text as PeriodCsv writes it (a header line, then one line per period) with the notes'
// columns appended: the header gains
//   in_sign,square,opposite,other_aspects,ruler,ruler_sign,ruler_house,ruler_from_fortune,
//   ruler_dignities,ruler_of_sect,sect_benefic,sect_malefic
// and line k + 1 the fields of notes[k]. A field that lists several items separates them by
// ";" ("Mars;Saturn", "Sun trine;Venus sextile"); sect_benefic and sect_malefic name how the
// sect's benefic and malefic look at the sign ("conjunction" when in it, "aversion" when not
// at all). Throws std::invalid_argument when the lines and the notes do not pair up.
std::string CsvWithNotes(const std::string& csv, const std::vector<chart::PeriodNotes>& notes);

// JSON text as PeriodJson writes it (one period object per line) with
//   "notes": {"in_sign": ["Mars"], "square": [...], "opposite": [...],
//             "other_aspects": [{"planet": "Sun", "aspect": "trine"}, ...],
//             "ruler": {"planet": "Mercury", "sign": "Sagittarius", "house": 3,
//                       "from_fortune": 4, "dignities": ["detriment"], "of_sect": false,
//                       "aspect": "square"},
//             "benefic_of_sect": {"planet": "Venus", "aspect": "sextile", "present": true},
//             "malefic_of_sect": {...}}
// added at the end of the k-th period object from notes[k]. Throws std::invalid_argument when
// the objects and the notes do not pair up.
std::string JsonWithNotes(const std::string& json, const std::vector<chart::PeriodNotes>& notes);

}  // namespace kalvero::reports
