#pragma once

#include "periods/period_marks.h"

namespace kalvero::app {

// How the window marks a period beside its row text: by colour, weight and an icon of the
// widget, never by changing the text. The marks are the core's (periods/listing_marks.h), as
// the reports have them.
using PeakMark = periods::Peak;
using PeriodMarks = periods::PeriodMarks;

}  // namespace kalvero::app
