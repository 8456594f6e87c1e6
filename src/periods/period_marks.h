#pragma once

#include "periods/fortune_angle.h"

namespace kalvero::periods {

// The marks shown beside a period's row, by the window's lists, its timeline and every report
// alike (listing_marks.h finds them): they never change the row's text.
struct PeriodMarks {
    Peak peak = Peak::None;
    bool loosing = false;          // follows a jump to the opposite sign (loosing_marks.h)
    bool beyondSubPeriod = false;  // a level 3-4 row that begins at or after its sub-period's end
    bool active = false;           // in force at the chosen moment
    int angle = 1;                 // the period's sign counted from the peaks' counting sign
};

}  // namespace kalvero::periods
