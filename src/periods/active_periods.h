#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "periods/period_listing.h"
#include "periods/period_row.h"

namespace kalvero::periods {

// The periods in force at a moment, at each of the four levels, as the lists write them:
//   level 1  the general period that contains the moment;
//   level 2  the period of that general period's sub-period sequence (as the general list
//            writes it, the first one standing under the general row) that contains it;
//   level 3  the period of the level-3 sequence that starts at that sub-period's start (as
//            the drill-down writes it) that contains it;
//   level 4  likewise from that level-3 period's start.
// A period runs from its start up to, not including, its end; its end is the earlier of the
// next start in its own sequence and its parent's end (the last general period ends where a
// next one would begin). Starts, ends and the moment are compared as the rows show them:
// rounded to the nearest millisecond.
//
// Moments are local Julian days on the listing's time base (the birth as entered, without
// time zone), like PeriodRow::julianDay.

// A moment that no listed period contains: before the birth, at or after the end of the last
// general period, a listing of no general periods, a moment that is not a finite number. The
// message is meant to be shown as it is, e.g.
//   "2010-01-01 00:00 is before the birth, 2016-02-24 07:33" (never within the same minute)
//   "2300-01-01 00:00 is after the last listed period, which ends 2227-02-09 07:33"
//   "No periods are listed"
class EMomentOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ActivePeriod {
    PeriodLevel level = PeriodLevel::General;
    std::int32_t sign = 0;  // sign number as listed, not reduced
    double begins = 0.0;    // local Julian day, as the row's julianDay
    double ends = 0.0;      // local Julian day; the moment lies before it
    // The row that shows the period. Levels 1 and 2: an index into GeneralList::periods (for
    // the first sub-period of a general period, the general row that stands for it). Levels 3
    // and 4: an index into the periods of the drill-down of the level-2 row
    // (OpenPeriod(rowTable[level 2's rowIndex], ...).periods).
    std::size_t rowIndex = 0;
    bool loosing = false;  // follows a jump to the opposite sign (see loosing_marks.h)
};

struct ActivePeriods {
    std::array<ActivePeriod, 4> levels;  // levels[0] is level 1 ... levels[3] level 4
    // The next moment at which any of the four changes: the end of the level-4 period. At the
    // end of the last general period nothing follows.
    double nextChange = 0.0;
};

// A moment within the birth's own minute but before its seconds counts as the birth: moments
// are given to the minute. Throws EMomentOutOfRange as described above, and
// std::invalid_argument for a frame whose starting sign is no sign index (0 to 11). Pure: no
// state is kept between calls.
ActivePeriods FindActivePeriods(const ListingFrame& frame, double moment);

// The moment, or the birth when the moment lies within the birth's own minute but before its
// seconds (moments are given to the minute, the birth keeps its seconds).
double NotBeforeTheBirthsMinute(double birthJulianDay, double moment);

// The end of the last general period of a listing (its birth when it lists none).
double ListingEnd(const ListingFrame& frame);

// The end of the sub-period that the period row periods[periodIndex] of a general list stands
// for (a general row stands for its first sub-period): the start of the next period row, or
// the end of the listing after the last row. Throws std::out_of_range for an index past the
// last period row.
double SubPeriodEnd(const GeneralList& list, std::size_t periodIndex);

}  // namespace kalvero::periods
