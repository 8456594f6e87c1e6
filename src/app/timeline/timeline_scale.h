#pragma once

#include <vector>

#include "app/timeline/timeline_model.h"

namespace kalvero::app {

// A linear map between a span of Julian days and a span of pixels.
class TimelineScale {
  public:
    TimelineScale(double firstDay, double lastDay, double leftX, double rightX);

    double XOf(double julianDay) const;
    double DayAt(double x) const;

  private:
    double firstDay_;
    double leftX_;
    double pixelsPerDay_;
};

// The index of the period whose span [begins, ends) holds the day, -1 when none does. The
// periods are in order of their starts.
int PeriodIndexAt(const std::vector<TimelinePeriod>& periods, double julianDay);
int GeneralIndexAt(const std::vector<TimelineGeneral>& generals, double julianDay);

// The step between labelled years so that labels lie at least minPixels apart: 1, 2, 5, 10,
// 20, 50, ... years.
int YearStep(double pixelsPerYear, double minPixels);

}  // namespace kalvero::app
