/*
 * Turns the window's input into lists of periods and opens a listed period into its finer levels.
 * The input texts are first read into a ListingFrame, from which the general periods and
 * sub-periods are computed. Each period yields a row text and a row table entry, and OpenPeriod
 * needs only such an entry, with the rules, to compute levels 3 and 4. The engine and the calendar
 * date object are working objects handed down through the calls; the shorter overloads make their
 * own for a single call.
 */
#include "periods/period_listing.h"

#include <cmath>
#include <stdexcept>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/list_headers.h"
#include "periods/listing_error.h"
#include "periods/period_loops.h"
#include "rtl/text_conversion.h"
#include "rtl/time_text.h"

namespace kalvero::periods {

namespace {

// Sign numbers of a listing stay far below this: at most 11 + 499 + 6 x 41 for a general
// period, and each sequence below it adds fewer than 30.
constexpr std::int32_t kLargestRowSign = 1'000'000;

// Only the upper limit is tested: 500 passes, 501 throws, and zero or a negative count goes
// through.
void CheckGeneralPeriodCount(std::int32_t count, const std::string& numberText) {
    if (count > kMaxGeneralPeriods) {
        throw EListingOutOfRange("'" + numberText + "' exceeds the maximum of " +
                                 std::to_string(kMaxGeneralPeriods) + " general periods");
    }
}

void CheckRowTableEntry(const RowTableEntry& entry) {
    // The sign is the unreduced number, so values above 11 are normal here.
    const bool signListed = entry.sign >= 0 && entry.sign <= kLargestRowSign;
    // Both calendar limits count as listed; NaN and the infinities do not.
    const bool dayListed = std::isfinite(entry.julianDay) &&
                           entry.julianDay >= calendar::TDate::kFirstCalendarJulianDay &&
                           entry.julianDay <= calendar::TDate::kLastCalendarJulianDay;
    if (!signListed || !dayListed) {
        throw std::invalid_argument("row table entry was not written by a listing");
    }
}

// Appends the frame's period rows to the list's rows and puts its periods and row table in.
void FillFromFrame(const ListingFrame& frame, const RowStyle& style, TChronocrator& engine,
                   calendar::TDate& date, GeneralList& list) {
    // Computed into a local before the list is touched, so an exception from the computation
    // leaves the previous row table and frame in place.
    std::vector<PeriodRow> periods =
        GeneralPeriodRows(frame.birthJulianDay, frame.startSign, frame.generalCount,
                          frame.looseBondMajor, style, frame.rules, engine, date);
    RowTable rowTable;
    rowTable.reserve(periods.size());
    list.rows.reserve(list.rows.size() + periods.size());
    for (const PeriodRow& period : periods) {
        // Row text and table entry are added in the same pass, which keeps their order equal to
        // that of the periods. The rows go after whatever the list holds already, normally its
        // headers.
        list.rows.push_back(RowText(period));
        rowTable.push_back({period.julianDay, period.sign});
    }
    // Moved only now, because the loop above still reads the periods.
    list.periods = std::move(periods);
    list.rowTable = std::move(rowTable);
    list.frame = frame;
}

}  // namespace

void ListGeneralPeriods(const GeneralListingInput& input, GeneralList& list) {
    TChronocrator engine;
    calendar::TDate date;
    ListGeneralPeriods(input, list, engine, date);
}

ListingFrame ReadListingFrame(const GeneralListingInput& input) {
    TChronocrator engine;
    calendar::TDate date;
    return ReadListingFrame(input, engine, date);
}

ListingFrame ReadListingFrame(const GeneralListingInput& input, TChronocrator& engine,
                              calendar::TDate& date) {
    ListingFrame frame;
    frame.startSign = engine.GetStartSign(input.startSignName);
    // The order of the steps decides which message an input with several errors gives: the birth
    // date comes first, then the time, then the number of periods.
    CheckListedDate(input.birth);
    const double timeOfDay = rtl::StrToTime(input.timeText);
    frame.birthJulianDay = BirthJulianDay(date, input.birth, timeOfDay);
    frame.generalCount = rtl::StrToInt(input.numberText);
    CheckGeneralPeriodCount(frame.generalCount, input.numberText);
    frame.looseBondMajor = input.looseBondMajor;
    frame.rules = input.rules;
    return frame;
}

void ListGeneralPeriods(const GeneralListingInput& input, GeneralList& list, TChronocrator& engine,
                        calendar::TDate& date) {
    // The headers are written and the old periods dropped before anything is read, since reading
    // can throw. After a bad input `rowTable` and `frame` therefore still describe the last
    // successful listing, while `periods` is empty.
    DoMajorHeader(input.name, list.rows);
    list.periods.clear();
    const ListingFrame frame = ReadListingFrame(input, engine, date);
    FillFromFrame(frame, input.style, engine, date, list);
}

GeneralList ListFrame(const ListingFrame& frame, const RowStyle& style) {
    TChronocrator engine;
    calendar::TDate date;
    GeneralList list;
    // The new list has no header rows, so here rows[k] itself shows periods[k], without the
    // kFirstPeriodPosition offset.
    FillFromFrame(frame, style, engine, date, list);
    return list;
}

Level34List OpenPeriod(const RowTableEntry& period, const std::string& name, const RowStyle& style,
                       const PeriodRules& rules) {
    TChronocrator engine;
    calendar::TDate date;
    return OpenPeriod(period, name, style, engine, date, rules);
}

Level34List OpenPeriod(const RowTableEntry& period, const std::string& name, const RowStyle& style,
                       TChronocrator& engine, calendar::TDate& date, const PeriodRules& rules) {
    // Checked before the list is begun, so a bad entry gives an exception and no partly filled
    // list.
    CheckRowTableEntry(period);
    Level34List list;
    DoSubHeader(name, list.rows);
    list.periods = Level34PeriodRows(period.julianDay, period.sign, style, rules, engine, date);
    list.rows.reserve(list.rows.size() + list.periods.size());
    // This `period` hides the parameter of the same name: inside the loop it is a level-3 or
    // level-4 row, not the entry being opened.
    for (const PeriodRow& period : list.periods) {
        list.rows.push_back(RowText(period));
    }
    return list;
}

}  // namespace kalvero::periods
