#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date.h"
#include "periods/birth_moment.h"
#include "periods/chronocrator.h"
#include "periods/list_headers.h"
#include "periods/period_row.h"
#include "periods/period_rules.h"

namespace kalvero::periods {

// The listing behind the window's "List Periods" and its double click on a period row, as
// plain values in and out: a listing input in, the general periods and their rows out; a period
// of the listing in, its level-3 and level-4 periods and their rows out.
//
// Errors. ListGeneralPeriods first clears the list and writes its three header rows, then reads
// its inputs. A bad input raises an exception whose message is meant to be shown as it is:
//   rtl::EConvertError     "'TEXT' is not a valid time", "'TEXT' is not a valid integer value"
//   EListingOutOfRange     a birth date the calendar cannot take (see calendar::CheckBirthDate), or
//                          "'TEXT' exceeds the maximum of 500 general periods"
// (TEXT is the input verbatim). The list then holds the header rows only, while the row table
// is left as it was, so the window shows the headers and reports the message.

// The most general periods one listing writes. It keeps a listing instant and every date of it
// (about 8,800 years from the birth at most) and of its drill-downs within the calendar's range.
inline constexpr std::int32_t kMaxGeneralPeriods = 500;

// What "List Periods" reads from the window.
struct GeneralListingInput {
    std::string name = "Your Name Here";  // second header row
    std::string startSignName = "Aries";  // a long sign name; any other text counts as Pisces
    BirthDate birth;                      // the date the window last accepted
    std::string timeText;                 // read as a time of day under the format settings
    std::string numberText = "12";        // number of general periods; 0 or less lists none
    bool looseBondMajor = false;          // loose the bond after every twelve general periods
    RowStyle style;
    PeriodRules rules;  // the rules the periods follow; the default ones unless chosen
};

// What a listing was computed from, once its texts are read: enough to recompute any of its
// periods (see active_periods.h) without the rows.
struct ListingFrame {
    double birthJulianDay = 0.0;    // local Julian day of the birth
    std::int32_t startSign = 0;     // sign index of the first general period
    std::int32_t generalCount = 0;  // general periods listed; 0 or less lists none
    bool looseBondMajor = false;
    PeriodRules rules;
};

// Reads the texts of a listing input as ListGeneralPeriods does, with the same errors.
ListingFrame ReadListingFrame(const GeneralListingInput& input, TChronocrator& engine,
                              calendar::TDate& date);
ListingFrame ReadListingFrame(const GeneralListingInput& input);

// What the window shows and keeps for the general list. rows[kFirstPeriodPosition + k],
// periods[k] and rowTable[k] belong to the same period row.
struct GeneralList {
    std::vector<std::string> rows;   // the list's rows, header rows included
    std::vector<PeriodRow> periods;  // the period rows as data
    RowTable rowTable;               // start and sign of each period row; kept by Clear Lists
    ListingFrame frame;              // what the last successful listing was computed from
};

// "List Periods": rewrites the list and the row table from the input (on an error see above).
// A number of general periods of 0 or less lists the header rows only.
// The window passes its own period engine and calendar date object; the shorter form makes
// fresh ones. The results are the same.
void ListGeneralPeriods(const GeneralListingInput& input, GeneralList& list, TChronocrator& engine,
                        calendar::TDate& date);
void ListGeneralPeriods(const GeneralListingInput& input, GeneralList& list);

// The general periods and sub-periods of a frame whose texts are read already, with their rows
// in the style and no header rows: the listing another starting sign (another lot) would give.
GeneralList ListFrame(const ListingFrame& frame, const RowStyle& style);

// The level 3-4 list: its header rows and level-3 and level-4 rows.
struct Level34List {
    std::vector<std::string> rows;
    std::vector<PeriodRow> periods;  // rows[kFirstPeriodPosition + k] shows periods[k]
};

// Opens a period of a general list (its row table entry: a sub-period, or a general period
// standing for its first sub-period): the level-3 and level-4 periods of that sub-period with
// the header rows. The list position a double click names is PeriodAtPosition's. Throws
// std::invalid_argument for a row table entry that no listing writes (a negative or huge sign
// number, a Julian day outside the calendar's range).
// The rules choose the period lengths and where the bond is loosed; they must be those of the
// listing that wrote the row table. Every level-3 and level-4 period of the sub-period's full
// length is listed (for the rule that leaves out those past the sub-period's end, see
// OpenListedPeriod).
Level34List OpenPeriod(const RowTableEntry& period, const std::string& name, const RowStyle& style,
                       TChronocrator& engine, calendar::TDate& date, const PeriodRules& rules = {});
Level34List OpenPeriod(const RowTableEntry& period, const std::string& name, const RowStyle& style,
                       const PeriodRules& rules = {});

// Opens period `period` of the general list (list.rowTable[period]) under the rules the list
// was made with (list.frame.rules): as OpenPeriod, and with PastParentRule::Omit without the
// periods that begin at or after the end of the sub-period as the list shows it
// (SubPeriodEnd). A period past the list's end opens nothing (an empty list).
Level34List OpenListedPeriod(std::size_t period, const GeneralList& list, const std::string& name,
                             const RowStyle& style);

}  // namespace kalvero::periods
