#pragma once

#include <QString>
#include <vector>

#include "app/listing/period_marks.h"

namespace kalvero::app {

// One block of the timeline: a period with its span on the listing's time base (local Julian
// days), its sign and what the window marks on it.
struct TimelinePeriod {
    double begins = 0.0;
    double ends = 0.0;
    int signIndex = 0;   // 0 Aries ... 11 Pisces
    QString signName;    // as the lists name it
    QString beginsText;  // the start and end as shown in the tooltip
    QString endsText;
    PeriodMarks marks;
    int listPosition = -1;  // the general list's row that stands for it
};

// A general period with the sub-periods that the general list writes for it (the first one
// begins with the general period).
struct TimelineGeneral {
    TimelinePeriod period;
    std::vector<TimelinePeriod> subs;
};

// The general periods released from another lot, on the same time axis: a band of its own
// under the sub-periods, named by its title ("Spirit").
struct TimelineLane {
    QString title;
    std::vector<TimelinePeriod> periods;
};

// The start of a calendar year on the time base, for the years along the axis.
struct TimelineYear {
    double julianDay = 0.0;
    int year = 0;
};

// Everything the timeline draws: the general periods in order, the birth (the first general
// period's start), the years from the birth's to the last period's, today when known, and a
// lane for each lot released beside the listing.
struct TimelineModel {
    std::vector<TimelineGeneral> generals;
    std::vector<TimelineLane> lanes;
    std::vector<TimelineYear> years;
    QString birthText;
    bool hasToday = false;
    double today = 0.0;

    bool empty() const { return generals.empty(); }
    double first() const { return generals.empty() ? 0.0 : generals.front().period.begins; }
    double last() const { return generals.empty() ? 0.0 : generals.back().period.ends; }
};

}  // namespace kalvero::app
