#pragma once

namespace kalvero::app {

// How the window marks a period beside its row text: by colour, weight and an icon of the
// widget, never by changing the text.
enum class PeakMark { None, Minor, Moderate, Major };

struct PeriodMarks {
    PeakMark peak = PeakMark::None;
    bool loosing = false;          // follows a jump to the opposite sign
    bool beyondSubPeriod = false;  // a level 3-4 row that begins after its sub-period ends
    bool active = false;           // in force at the chosen moment
};

}  // namespace kalvero::app
