#pragma once
// The lists as text to copy, print or save: a header with the birth data, then the rows as the
// lists show them, each period row followed by a short column of its marks.
#include <optional>
#include <string>
#include <vector>

#include "calendar/date_style.h"
#include "periods/fortune_angle.h"
#include "periods/period_listing.h"
#include "reports/period_report.h"

namespace kalvero::reports {

// What the header of a text of the lists tells.
struct ListingTextBirth {
    std::string name;
    periods::ListingFrame frame;  // the birth's moment, starting sign and rules
    calendar::DateStyle dateStyle = calendar::DateStyle::American;
    ReportBirth birth{};       // place, coordinates, zone, clock and what the start is from
    std::string ruleSetLine;   // periods::RuleSetLine: "Rule set: default"
    int peaksCountedFrom = 0;  // sign index the peaks are counted from
};

// The header lines, e.g.
//   "Periods of Ada Example"
//   "Born: 2/24/2016 07:33:46 (local time)"
//   "Place: New York City (40.7143, -74.0060)"
//   "Zone: America/New_York (UTC\u221205:00 at the birth)"
//   "Starting sign: Libra, the sign of the Lot of Fortune"
//   "Rule set: default"
//   "Marks: peaks counted from Libra; loosing: the loosing of the bond"
// A place, coordinates or zone that are not known are left out. Throws as periods::MomentText
// for a birth outside the calendar's range.
std::vector<std::string> ListingTextHeader(const ListingTextBirth& birth);

// The marks of one period row.
struct RowMarks {
    periods::Peak peak = periods::Peak::None;
    bool loosing = false;
};

// "major peak", "moderate peak", "minor peak", "loosing", "minor peak, loosing"; empty for none.
std::string MarksColumnText(const RowMarks& marks);

// The rows with their marks' column: marks[k] belongs to rows[k] (nothing for a row that is no
// period row, and for rows beyond marks). Every row with a mark is padded with blanks to the
// widest of the rows, then two blanks and MarksColumnText; every other row stays as it is.
// Widths are counted in characters (UTF-8 code points).
std::vector<std::string> RowsWithMarks(const std::vector<std::string>& rows,
                                       const std::vector<std::optional<RowMarks>>& marks);

}  // namespace kalvero::reports
